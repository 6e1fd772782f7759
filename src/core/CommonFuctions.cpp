/*
 * Holds helpers shared across the game: lookups from grades, elements and ranks to names, colours
 * and counts, conversions between Korean calendar time and seconds, and a few operations on nodes
 * and text. The lookups go through Pick, which answers an index outside its list with a fallback.
 * Both strToTime and GetKorTime give UTC seconds, so their results can be compared with the
 * server's clock. The one thing kept between calls is the list of forbidden words, read at first
 * use.
 */
#include "core/CommonFuctions.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "ui/IDManager.h"

namespace CommonFuctions {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int KoreanOffset = 9 * Hour;

template <class Value>
Value Pick(int64_t index, std::initializer_list<Value> values, Value otherwise) {
    // The index is 64 bits wide so that callers can subtract 1 from any int without overflow; a
    // negative result then fails the first test.
    return index >= 0 && index < std::ssize(values) ? values.begin()[index] : otherwise;
}

std::string ElementSprite(std::string_view prefix, int element) {
    // The order of the names must match the ElementType constants: 3 is Water, so the prefix
    // "rune" gives "rune_water".
    const std::string_view name = Pick(element, {"dark", "fire", "light", "water", "wind"}, "");
    return name.empty() ? "" : Format("{0}_{1}", prefix, name);
}

// Exactly three numbers, each from 0 to its limit.
std::optional<std::array<int, 3>> ReadThree(std::string_view text, char separator, std::array<int, 3> limits) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A piece that is not a number becomes -1, which the range test below rejects along with
        // real negatives.
        numbers[i] = Parse<int>(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > limits[i]) return std::nullopt;
    }
    return numbers;
}

// One word a line.
std::vector<std::string> ReadForbiddenWords() {
    const std::filesystem::path path = ResourceFolder() / "forbidden-words.txt";
    const std::optional<std::string> text = ReadFile(path);
    std::vector<std::string> words;
    if (!text) {
        Log::Error("Cannot read {0}; no word is forbidden", path.string());
        return words;
    }
    for (const std::string_view line : Split(*text, '\n')) {
        // Blank lines must be dropped, because an empty word would be found in every message.
        if (!Trim(line).empty()) words.emplace_back(Trim(line));
    }
    return words;
}

}  // namespace

std::string GetGradeSpriteFileName(int grade) {
    // Grades 0 and 1 share a sprite; 5 gives "grade_5", and 6 gives an empty name.
    return Pick(grade, {"grade_1", "grade_1", "grade_2", "grade_3", "grade_4", "grade_5"}, "");
}

std::string GetElementSpriteFileName(int element) {
    return ElementSprite("rune", element);
}

std::string GetElementPetFrameFileName(int element) {
    return ElementSprite("inframe1", element);
}

std::string GetElementWeaponFrameFileName(int element) {
    return ElementSprite("mainweapon", element);
}

std::string GetGradeColor(int grade) {
    // Grades count from 1 here: 1 gives "695346", 11 gives "F53400", and 0 or 12 falls back to
    // white.
    return Pick(
        int64_t{grade} - 1,
        {"695346", "008D00", "0068CE", "EF6500", "A31AA9", "A80023", "00AEC4", "F1B200", "E000EC", "EE2C00", "F53400"},
        "FFFFFF");
}

std::string GetRuneGradeName(int grade) {
    return Pick(int64_t{grade} - 1, {"[AA9D8E]하급[-] ", "[F89A4C]중급[-] ", "[FFEF59]상급[-] "}, "");
}

std::optional<int> strToTime(std::string_view text) {
    using namespace std::chrono;
    const std::vector<std::string_view> halves = SplitWords(text);
    if (halves.size() != 2) return std::nullopt;
    const auto date = ReadThree(halves[0], '-', {9999, 12, 31});
    // Cuts off a fraction of a second, so "12:30:45.123" reads as 12:30:45. Without a dot, find
    // returns npos and the whole half is kept.
    const auto time = ReadThree(halves[1].substr(0, halves[1].find('.')), ':', {23, 59, 59});
    if (!date || !time) return std::nullopt;
    const year_month_day calendarDay = year((*date)[0]) / (*date)[1] / (*date)[2];
    // The limits above let through dates such as 30 February or month 0; the calendar check
    // refuses them.
    if (!calendarDay.ok()) return std::nullopt;
    // The day count becomes a double before it is multiplied, since the seconds of dates after
    // early 2038 do not fit an int.
    const double midnight = static_cast<double>(sys_days(calendarDay).time_since_epoch().count()) * Day;
    return ToInt(midnight + GetKorTime((*time)[0]) + (*time)[1] * Minute + (*time)[2]);
}

int GetRealTimeSec() {
    return ToInt(Time::Now());
}

int GetKorTime(int hour) {
    // Hour 9 gives 0 and hour 0 gives -32400, because the Korean day begins on the previous UTC
    // day.
    return hour * Hour - KoreanOffset;
}

std::string GetLastConnectTimeString(int lastConnectTime) {
    const int seconds = ToInt(Main::m_ServerTime - lastConnectTime);
    // Units are cut, not rounded: 7199 seconds count as one hour. A time ahead of the server's
    // clock gives a negative number and falls through to the last answer.
    if (seconds >= Day) return Format("{0}일전", seconds / Day);
    if (seconds >= Hour) return Format("{0}시전", seconds / Hour);
    if (seconds >= Minute) return Format("{0}분전", seconds / Minute);
    return "방금전";
}

int GetPetNeedCardCnt(int rank) {
    return Pick(rank, {1, 4, 10, 50}, 100);
}

void SetChildLayer(Node& root, Layer layer) {
    root.Walk([layer](Node& node) { node.SetLayer(layer); });
}

void ActiveSubBtnState(Button& button) {
    // The state is read once, at the call, so call this again after enabling or disabling the
    // button.
    const Color color = button.IsEnabled() ? Color{} : Color{0.5f, 0.5f, 0.5f};
    for (const ButtonDisableLink* link : button.GetNode().GetAllBelow<ButtonDisableLink>()) {
        if (Label* label = link->GetNode().Get<Label>()) label->SetColor(color);
    }
}

std::string AnalyticsNearValue(int64_t target, int unit) {
    constexpr std::array<int64_t, 25> buckets{1,    2,    3,    4,    5,     7,      10,     15,  25,
                                              34,   50,   70,   100,  150,   200,    400,    600, 1000,
                                              1500, 2000, 2500, 5000, 10000, 100000, 1000000};
    int64_t best = 0;
    auto bestDistance = static_cast<float>(std::numeric_limits<int>::max());
    for (const int64_t bucket : buckets) {
        const int64_t value = bucket * unit;
        const float distance = std::abs(static_cast<float>(SaturatingAdd(target, -value)));
        // On a tie the earlier bucket stays: with a unit of 1, a target of 6 is as near to 5 as to
        // 7 and gives "5".
        if (distance >= bestDistance) continue;
        best = value;
        bestDistance = distance;
    }
    return ToText(best);
}

bool isContainBadMent(std::string_view message) {
    static const std::vector<std::string> m_BadmentList = ReadForbiddenWords();
    return std::ranges::any_of(m_BadmentList,
                               [&](const std::string& word) { return message.find(word) != std::string_view::npos; });
}

}  // namespace CommonFuctions
