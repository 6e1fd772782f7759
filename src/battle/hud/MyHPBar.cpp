/*
 * Shows the HP of a party character through the base class, and the MP beside them in the same
 * manner. Each value is read through Stat, which looks the character up by m_SlotIndex every time,
 * so a new index takes effect at once.
 */
#include "battle/hud/MyHPBar.h"

#include "battle/MyStat.h"
#include "core/Game.h"

void MyHPBar::Describe(Schema<MyHPBar>& schema) {
    schema.Include<FighterHPBar>().FIELD(m_MPBar).FIELD(m_MPBarLerp);
    schema.OPTIONAL_FIELD(m_MPLabel).OPTIONAL_FIELD(m_CharNickNameLabel);
}

void MyHPBar::Reset() {
    if (m_CharNickNameLabel) m_CharNickNameLabel->SetText(Main::m_UserData->m_NickName);
    m_LevelLabel->SetText(ToText(Stat().m_iLevel));
    ResetHP();
}

void MyHPBar::UpdateMPGauge() {
    m_MPBar->SetValue(Fraction(Stat().m_CurMP, Stat().m_MaxMP));
    if (m_MPLabel) m_MPLabel->SetText(Format("{0:N0}/{1:N0}", Stat().m_CurMP, Stat().m_MaxMP));
}

void MyHPBar::Update() {
    // The base moves the HP trail, which would stand still without this call.
    FighterHPBar::Update();
    Trail(*m_MPBarLerp, Fraction(Stat().m_CurMP, Stat().m_MaxMP));
}

const MyStat& MyHPBar::Stat() const {
    return *Main::m_MyStat[m_SlotIndex];
}

double MyHPBar::CurHP() const {
    return Stat().m_CurHP;
}

double MyHPBar::MaxHP() const {
    return Stat().m_MaxHP;
}
