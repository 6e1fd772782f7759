/*
 * Checks comma-ended lists of numbers by walking them once from the front. A reader takes value
 * after value, holds it against the bounds for its position and remembers a failure for good. The
 * two public functions spell out the expected order of values and ask only at the end whether
 * everything was sound and used up.
 */
#include "server/FightTexts.h"

#include <algorithm>
#include <set>

#include "engine/base/Strings.h"

namespace server {
namespace {

constexpr size_t LongestText = 2000;
constexpr size_t PartySize = 4;
constexpr size_t SetsPerCharacter = 4;

struct Bounds {
    double lowest;
    double highest;
    bool isWhole = false;
};

constexpr Bounds Amount{0, 1e12};
constexpr Bounds Health{1, 1e12};
constexpr Bounds Factor{0.01, 1e6};  // Some of them are divided by.
constexpr Bounds Level{1, 10'000, true};
constexpr Bounds Slot{-1, PartySize - 1, true};
constexpr Bounds TableRow{0, 999, true};
constexpr Bounds TableRowOrNone{-1, 999, true};

// Attack, health, attack speed, mana, cool-down, critical, damage reduction.
constexpr Bounds Stats[] = {Amount, Health, Factor, Amount, Factor, Factor, Factor};

// Takes values from the front of a text in which each is followed by a comma.
class ValueReader {
public:
    explicit ValueReader(std::string_view text) : m_Rest(text), m_IsSound(text.size() <= LongestText) {}

    // After a missing comma the rest becomes empty, since npos + 1 would wrap to 0 and hand out
    // the same text again.
    std::string_view Take() {
        const size_t comma = m_Rest.find(',');
        const std::string_view value = m_Rest.substr(0, comma);
        m_IsSound = m_IsSound && comma != std::string_view::npos;
        m_Rest = m_IsSound ? m_Rest.substr(comma + 1) : "";
        return value;
    }

    void Check(const Bounds& bounds, size_t count = 1) {
        for (size_t i = 0; i < count; ++i) {
            const std::string_view value = Take();
            // A NaN would fail both comparisons and so count as unsound.
            const auto number = Parse<double>(value);
            m_IsSound = m_IsSound && number && *number >= bounds.lowest && *number <= bounds.highest &&
                        (!bounds.isWhole || Parse<int>(value));
        }
    }

    std::string_view Rest() const { return m_Rest; }
    bool WasAllSound() const { return m_IsSound && m_Rest.empty(); }

private:
    std::string_view m_Rest;
    bool m_IsSound;
};

// The reader is a copy, so the caller's stays before the order and can check it again. With a team
// of 3, the order 2,0,2,1 yields the set {0, 2} and is refused.
bool SendsInWholeTeam(ValueReader order, int teamSize) {
    std::set<int> team;
    for (int i = 0; i < teamSize; ++i) team.insert(Parse<int>(order.Take()).value_or(-1));
    return std::ssize(team) == teamSize && !team.contains(-1);
}

}  // namespace

bool IsLobbyStatText(std::string_view text) {
    ValueReader values(text);
    for (const Bounds& stat : Stats) values.Check(stat);
    values.Check(Level);
    return values.WasAllSound();
}

// The long form has 2 head values, 4 slots, 28 stats, 16 sets, 4 levels, 4 skins and 1 angel, 59
// in all; the shorter ones have 58 or 54.
std::optional<std::string> PartyOfSnapshot(std::string_view snapshot, int teamSize) {
    ValueReader values(snapshot);
    values.Take();
    values.Take();
    const std::string_view party = values.Rest();
    if (!SendsInWholeTeam(values, teamSize)) return std::nullopt;

    values.Check(Slot, PartySize);
    for (const Bounds& stat : Stats) values.Check(stat, PartySize);
    values.Check(TableRowOrNone, PartySize * SetsPerCharacter);
    values.Check(Level, PartySize);
    // The shorter forms end before the skins or before the angel.
    if (!values.Rest().empty()) values.Check(TableRow, PartySize);
    if (!values.Rest().empty()) values.Check(TableRowOrNone);
    if (!values.WasAllSound()) return std::nullopt;
    return std::string(party);
}

}  // namespace server
