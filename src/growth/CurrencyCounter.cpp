#include "growth/CurrencyCounter.h"

#include "core/Game.h"

namespace {

constexpr Color GainColor = Color::FromBytes(78, 243, 255);
constexpr Color LossColor = Color::FromBytes(255, 118, 78);

constexpr float FadeTime = 0.5f;
constexpr float ShowTime = 1;
// Changes that follow each other this closely, as while a button is held, keep the label still.
constexpr double RecentTime = 0.25;
constexpr float RestingHeight = 21;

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

    m_PointLabel->SetText(ToText(balance));
    m_AddLabel->SetText(change == 0 ? "" : Format(change > 0 ? "+{0}" : "{0}", change));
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
