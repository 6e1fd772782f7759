/*
 * Draws the HP that derived classes supply through CurHP and MaxHP. UpdateHPBar sets the bar at
 * once and compares the HP with m_LastHP to show a gain or a loss, while Update eases the trail
 * after the bar frame by frame.
 */
#include "battle/hud/FighterHPBar.h"

namespace {

constexpr float TrailEasePerFrame = 0.1f;
constexpr float ChangeRise = 21;
constexpr float ChangeRiseTime = 0.25f;
constexpr float ChangeShowTime = 1;
constexpr float ChangeFadeTime = 0.15f;

}  // namespace

void FighterHPBar::Describe(Schema<FighterHPBar>& schema) {
    schema.FIELD(m_SlotIndex).FIELD(m_LevelLabel).FIELD(m_HPBar).FIELD(m_HPBarLerp).OPTIONAL_FIELD(m_HPLabel);
    schema.OPTIONAL_FIELD(m_AddHPLabel).OPTIONAL_FIELD(m_AddHPPanel);
    schema.OPTIONAL_FIELD(m_MinHPLabel).OPTIONAL_FIELD(m_MinHPPanel);
}

void FighterHPBar::ResetHP() {
    for (Label* change : {m_AddHPLabel, m_MinHPLabel}) {
        if (change) change->SetText("");
    }
    // Set before the update, which then finds no difference and shows no change from the fighter
    // before.
    m_LastHP = CurHP();
    UpdateHPBar();
}

void FighterHPBar::UpdateHPBar() {
    if (m_HPLabel) m_HPLabel->SetText(ToText(ToInt64(CurHP())));
    m_HPBar->SetValue(Fraction(CurHP(), MaxHP()));

    const double hp = CurHP();
    // Going from 500 to 380 gives -120. A loss brings its own sign, and a gain gets its plus from
    // the format.
    const double change = hp - std::exchange(m_LastHP, hp);
    if (change > 0) ShowChange(m_AddHPLabel, m_AddHPPanel, Format("+{0}", ToInt64(change)), &FighterHPBar::HideAddHP);
    if (change < 0) ShowChange(m_MinHPLabel, m_MinHPPanel, ToText(ToInt64(change)), &FighterHPBar::HideMinHP);
}

void FighterHPBar::ShowChange(Label* label, Node* panel, std::string_view text, void (FighterHPBar::*hide)()) {
    // Bars without these texts stop here, so the hide methods run only where their panel exists.
    if (!label || !panel) return;
    label->SetText(text);
    label->GetNode().SetY(0);
    TweenY(label->GetNode(), ChangeRise, ChangeRiseTime);
    TweenAlpha(*panel, 0, 1, ChangeRiseTime);
    Invoke(ChangeShowTime, [this, hide] { (this->*hide)(); });
}

void FighterHPBar::HideAddHP() {
    TweenAlpha(*m_AddHPPanel, 1, 0, ChangeFadeTime);
}

void FighterHPBar::HideMinHP() {
    TweenAlpha(*m_MinHPPanel, 1, 0, ChangeFadeTime);
}

void FighterHPBar::Update() {
    Trail(*m_HPBarLerp, Fraction(CurHP(), MaxHP()));
}

float FighterHPBar::Fraction(double value, double maximum) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return maximum > 0 ? static_cast<float>(value / maximum) : 0;
}

void FighterHPBar::Trail(ProgressBar& trail, float value) {
    // With the trail at 0.8, a value of 0.5 moves it to 0.77, and a value of 0.9 lifts it straight
    // to 0.9.
    trail.SetValue(Lerp(std::max(trail.Value(), value), value, TrailEasePerFrame));
}
