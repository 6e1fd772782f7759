#include "growth/party/MyCharInfoWindow.h"

#include "battle/MyStat.h"
#include "battle/actors/HeroModel.h"
#include "battle/effects/EnchantUpValueTextManager.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/party/CharacterLevel.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/party/SkillInfoWindow.h"

namespace {

constexpr int StepsPerLevel = 5;

}  // namespace

void MyCharInfoSlot::Describe(Schema<MyCharInfoSlot>& schema) {
    schema.FIELD(m_SlotIndex).FIELD(m_Figure).FIELD(m_NameLabel).FIELD(m_CurHPLabel).FIELD(m_CurAttackLabel);
    schema.FIELD(m_MaxLevelLabel).FIELD(m_ExpGauge).FIELD(m_CurExpLabel);
    schema.FIELD(m_EnchantEffectObj).FIELD(m_LevelChangeEffectObj).FIELD(m_LevelUpBtn);
    schema.HANDLER(OnPressEnchant).HANDLER(OnReleaseEnchant).HANDLER(ClickSkinBtn);
}

void MyCharInfoSlot::InIt() {
    m_LevelChangeEffectObj->SetActive(false);
    RememberStats();
    m_isHoldUnstepped = false;
    OnReleaseEnchant();
}

void MyCharInfoSlot::RememberStats() {
    const MyStat& stat = *Main::m_MyStat[m_SlotIndex];
    m_iLastLevel = m_iCurLevel;
    m_iLastHP = ToInt(stat.m_MaxHP);
    m_iLastATK = ToInt(stat.m_CurAttackStr);
}

void MyCharInfoSlot::UpdateExp() {
    m_iCurLevel = CharacterLevel(m_SlotIndex);
    RaiseAccountExp(m_SlotIndex);
    if (std::exchange(m_FirstOpen, false)) RememberStats();
    if (m_iCurLevel != m_iLastLevel) OnLevelChanged();
    QuestListWindow::UpdateQuest(QuestType::CharLevel, m_iCurLevel);
    ShowValues();
}

void MyCharInfoSlot::CatchUp() {
    m_FirstOpen = true;
    UpdateExp();
}

void MyCharInfoSlot::OnLevelChanged() {
    MyStat& stat = *Main::m_MyStat[m_SlotIndex];
    Replay(*m_LevelChangeEffectObj);
    // The gain is the level's alone, measured from the stats as they stand and not as the window last showed them: a
    // pet summoned or a weapon placed since then, as before a fight that levels up by itself, is no part of it.
    m_iLastHP = ToInt(stat.m_MaxHP);
    m_iLastATK = ToInt(stat.m_CurAttackStr);
    stat.ResetStat();
    const int attackGain = ToInt(stat.m_CurAttackStr - static_cast<float>(m_iLastATK));
    const int hpGain = ToInt(stat.m_MaxHP - static_cast<float>(m_iLastHP));
    // A level lost to a rebirth has no gain to tell of, and the line would read "ATK +-7336".
    if (m_iCurLevel > m_iLastLevel) {
        Main::m_EnchantUpValueTextManager->AddText(ErrorList::Message(Text::LevelUpGain, attackGain, hpGain),
                                                   *m_LevelChangeEffectObj);
    }
    RememberStats();
    ACVWindow::UpdateACV(Achievement::CharacterLevel[m_SlotIndex], m_iCurLevel);
    Main::m_MyStageSkillManager->UpdateWindow();
}

void MyCharInfoSlot::ShowValues() {
    const MyStat& stat = *Main::m_MyStat[m_SlotIndex];
    const std::string& name = ErrorList::GetErrorText(Text::FirstCharacterName + m_SlotIndex);
    m_NameLabel->SetText(Format("{0} Lv.{1}", name, m_iCurLevel));
    m_CurHPLabel->SetText(ToText(stat.m_MaxHP));
    m_CurAttackLabel->SetText(ToText(stat.m_CurAttackStr));
    m_MaxLevelLabel->SetText(Format("Max{0}", MaxCharacterLevel(m_SlotIndex)));

    const int64_t exp = Main::m_UserData->m_CurExp[m_SlotIndex];
    const int64_t gained = Main::m_GameTableManager->GetCurLevelExpValue(exp);
    const int64_t span = Main::m_GameTableManager->GetCurLevelMaxExpValue(exp);
    m_ExpGauge->SetValue(span > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 0);
    m_CurExpLabel->SetText(Format("{0}/{1}", gained, span));
    UpdateLevelUpButton();
}

int64_t MyCharInfoSlot::NextStep() const {
    const UserData& user = *Main::m_UserData;
    const int64_t exp = user.m_CurExp[m_SlotIndex];
    const int64_t span = Main::m_GameTableManager->GetCurLevelMaxExpValue(exp);
    const int64_t missing = span - Main::m_GameTableManager->GetCurLevelExpValue(exp);
    return std::min({span / StepsPerLevel, user.m_Point, missing});
}

void MyCharInfoSlot::UpdateLevelUpButton() {
    m_LevelUpBtn->SetEnabled(IsAtMaxLevel(m_SlotIndex) || NextStep() > 0);
}

bool MyCharInfoSlot::BuyExp() {
    // A slot that has shown nothing yet takes note of the level first, or a level that this step completes would go
    // unnoticed: no new stats, no achievement.
    if (m_FirstOpen) UpdateExp();
    const int64_t step = NextStep();
    if (step <= 0) return false;

    UserData& user = *Main::m_UserData;
    user.AddPoint(-step);
    int64_t& exp = user.m_CurExp[m_SlotIndex];
    exp = SaturatingAdd(exp, step);
    UpdateExp();
    return true;
}

void MyCharInfoSlot::OnPressEnchant() {
    m_EnchantOn = true;
    m_EnchantEffectObj->SetActive(true);
    StopAtMaxLevel();
    m_isHoldUnstepped = m_EnchantOn;
}

// A tap that ends before the hold has had a frame, as when one long frame takes in both the press and the release,
// still buys the step of one frame.
void MyCharInfoSlot::OnReleaseEnchant() {
    if (std::exchange(m_isHoldUnstepped, false) && m_EnchantOn) StepHold();
    m_EnchantOn = false;
    m_EnchantEffectObj->SetActive(false);
}

void MyCharInfoSlot::StopAtMaxLevel() {
    if (!IsAtMaxLevel(m_SlotIndex)) return;
    ShowNotice(Text::CharacterAtMaxLevel);
    OnReleaseEnchant();
}

void MyCharInfoSlot::UpdateSelf() {
    m_Figure->Play(HeroState(m_SlotIndex, "idle", Main::m_UserData->m_CurSkinIndex[m_SlotIndex]));
    // Gold may come or go while the window is open.
    UpdateLevelUpButton();
    if (!m_EnchantOn) return;
    m_isHoldUnstepped = false;
    StepHold();
}

void MyCharInfoSlot::StepHold() {
    BuyExp() ? StopAtMaxLevel() : OnReleaseEnchant();
}

void MyCharInfoSlot::ClickSkinBtn() {
    Main::m_EnchantUpValueTextManager->ClearPictureLines();
    Main::m_SelectSkinWindow->OpenWindow(m_SlotIndex);
}

void PartyWindow::Describe(Schema<PartyWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MyCharInfoSlot).HANDLER(CloseWindow);
}

void PartyWindow::OpenWindow() {
    if (m_isVisible) return;
    // Those of the window that this one covers.
    Main::m_EnchantUpValueTextManager->ClearPictureLines();
    for (MyCharInfoSlot* slot : m_MyCharInfoSlot) slot->InIt();
    UpdateWindow();
    ShowWindow(*this);
}

void PartyWindow::UpdateWindow() {
    for (MyCharInfoSlot* slot : m_MyCharInfoSlot) slot->UpdateExp();
}

void PartyWindow::CatchUp() {
    for (MyCharInfoSlot* slot : m_MyCharInfoSlot) slot->CatchUp();
}

void PartyWindow::Update() {
    if (!m_isVisible) return;
    for (MyCharInfoSlot* slot : m_MyCharInfoSlot) slot->UpdateSelf();
}

void MyCharStatUpWindow::Describe(Schema<MyCharStatUpWindow>& schema) {
    schema.Include<PartyWindow>().HANDLER(ClickSkillBtn);
}

void MyCharStatUpWindow::CloseWindow() {
    if (!m_isVisible) return;
    Main::m_SkillInfoWindow->CloseWindow();
    Main::m_MyCharInfoWindow->CatchUp();
    Main::m_EnchantUpValueTextManager->ClearPictureLines();
    HideWindow(*this);
}

void MyCharStatUpWindow::ClickSkillBtn() {
    Main::m_SkillInfoWindow->OpenWindow();
}

void MyCharInfoWindow::Describe(Schema<MyCharInfoWindow>& schema) {
    schema.Include<PartyWindow>().FIELD(m_StatUpWindow).HANDLER(ClickStatUpBtn);
}

void MyCharInfoWindow::CloseWindow() {
    if (!m_isVisible) return;
    Main::m_SelectSkinWindow->CloseWindow();
    m_StatUpWindow->CloseWindow();
    Main::m_EnchantUpValueTextManager->ClearPictureLines();
    HideWindow(*this);
}

void MyCharInfoWindow::ClickStatUpBtn() {
    m_StatUpWindow->CatchUp();
    m_StatUpWindow->OpenWindow();
}
