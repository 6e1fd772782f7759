#include "growth/CurrencyCounter.h"

#include <array>
#include <cstdint>

#include "core/Game.h"

namespace {

constexpr Color GainColor = Color::FromBytes(78, 243, 255);
constexpr Color LossColor = Color::FromBytes(255, 118, 78);

constexpr float FadeTime = 0.5f;
constexpr float ShowTime = 1;
// Changes that follow each other this closely, as while a button is held, keep the label still.
constexpr double RecentTime = 0.25;
constexpr float RestingHeight = 21;

// In thousands, millions and so on; a 64-bit balance has at most six such steps.
constexpr std::array Powers{"K", "M", "B", "T", "Qa", "Qi"};
constexpr uint64_t Thousand = 1000;

// Three figures and the power of a thousand, cut rather than rounded so that it never claims more than there is. The
// cut is made on whole numbers, where 4,350,000 is exactly 4.35 millions.
std::string Short(int64_t amount) {
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    uint64_t unit = Thousand;
    size_t power = 0;
    while (magnitude / unit >= Thousand && power + 1 < Powers.size()) {
        unit *= Thousand;
        ++power;
    }
    const uint64_t whole = magnitude / unit;
    const int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
    const uint64_t hundredths = magnitude / (unit / 100) % 100;
    std::string text = ToText(whole);
    if (decimals > 0) text += '.' + Format("{0:00}", hundredths).substr(0, decimals);
    text += Powers[power];
    return amount < 0 ? '-' + text : text;
}

// A figure too long for its box, even at the smallest size, is shortened.
void ShowAmount(Label& label, int64_t amount, std::string_view pattern) {
    label.SetText(Format(pattern, amount));
    if (label.Block().Overflows()) label.SetText(Format(pattern, Short(amount)));
}

}  // namespace

void CurrencyCounter::Describe(Schema<CurrencyCounter>& schema) {
    schema.FIELD(m_PointRoot).FIELD(m_PointLabel).FIELD(m_AddLabel).FIELD(m_AddLabelPanel);
}

void CurrencyCounter::UpdateText() {
    const int64_t balance = Balance();
    const bool showsChange = !std::exchange(m_isFirstOpen, false) && m_iOldPoint != 0;
    int64_t change = 0;
    if (showsChange && __builtin_sub_overflow(balance, m_iOldPoint, &change)) change = 0;
    m_iOldPoint = balance;

    ShowAmount(*m_PointLabel, balance, "{0}");
    if (change == 0) {
        m_AddLabel->SetText("");
    } else {
        ShowAmount(*m_AddLabel, change, change > 0 ? "+{0}" : "{0}");
    }
    m_AddLabel->SetColor(change > 0 ? GainColor : LossColor);
    AnimateChange();
}

void CurrencyCounter::AnimateChange() {
    const bool isRecent = Time::Game() - std::exchange(m_fLastUpdateTime, Time::Game()) <= RecentTime;
    Node& label = m_AddLabel->GetNode();
    // A new change moves the label from where the new change starts, not along with the move of the one before.
    CancelTweens(label);
    label.SetY(isRecent ? RestingHeight - 1 : 0);
    TweenY(label, RestingHeight, isRecent ? 0.1f : FadeTime);

    CancelTweens(GetNode());
    FadeChange(isRecent && !AlwaysFadesIn() ? 1 : 0, 1);
    Invoke(ShowTime, [this] { hide(); });
}

void CurrencyCounter::FadeChange(float from, float to) {
    CancelTweens(*m_AddLabelPanel);
    TweenAlpha(*m_AddLabelPanel, from, to, FadeTime);
}

void CurrencyCounter::Pop() {
    m_PointRoot->SetScale(1.2f);
    TweenScale(*m_PointRoot, 1, 0.2f).With(Ease::OutQuart);
}

int64_t PointWindow::Balance() const {
    return Main::m_UserData->m_Point;
}

int64_t JewelWindow::Balance() const {
    return Main::m_UserData->m_HaveJewel;
}

int64_t RunePointWindow::Balance() const {
    return Main::m_UserData->m_RunePoint;
}

int64_t WeaponPointWindow::Balance() const {
    return Main::m_UserData->m_WeaponPoint;
}

int64_t AngelPointWindow::Balance() const {
    return Main::m_UserData->m_AngelPoint;
}
