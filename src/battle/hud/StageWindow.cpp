#include "battle/hud/StageWindow.h"

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageCharSlot.h"
#include "battle/results/RivivalWindow.h"
#include "battle/skills/SkillSlot.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "ui/MyPanelManager.h"

namespace {

constexpr float FastPlayScale = 1.2f;
constexpr float WarningTime = 3;
constexpr float LongestScroll = 999'999;
// The ranking dungeons go through these backgrounds week by week.
constexpr int FirstRankingBackground = 7;
constexpr int RankingBackgroundCount = 7;

void BindSkills(const auto& slots, int charIndex) {
    for (int i = 0; i < SkillsPerCharacter; ++i) {
        SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(charIndex * SkillsPerCharacter + i);
        if (skill) slots[i]->SetData(*skill);
    }
}

}  // namespace

void StageWindow::Describe(Schema<StageWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_StageBar).FIELD(m_BackGroundSprite).FIELD(m_TotalDamageLabel);
    schema.FIELD(m_PlayTimeLabel).FIELD(m_LeftTimeBar).FIELD(m_NormalBossBtnObj).FIELD(m_RivivalBtnObj);
    schema.FIELD(m_AutoBuffObj).FIELD(m_AutoBuffLeftTime).FIELD(m_BossWarningObj).FIELD(m_BossWarningPanels);
    schema.FIELD(m_StageCharSlot).FIELD(m_CurCharSkillSlot).FIELD(m_EnemySkillsObj).FIELD(m_CurEnemyCharSkillSlot);
    schema.FIELD(m_CurCharHPBar).FIELD(m_PlaySpeedToggleBtn);
    schema.HANDLER(ClickBossSpawnBtn).HANDLER(ClickLobbyBtn).HANDLER(ClickRivivalBtn);
    schema.HANDLER(ClickAutoPlay).HANDLER(ClickAutoLevelUp).HANDLER(Click2XSpeed);
}

void StageWindow::OpenWindow() {
    if (m_isVisible) return;
    m_NormalBossBtnObj->SetActive(false);
    m_EnemySkillsObj->SetActive(false);
    Main::m_MyStageSkillManager->UpdateWindow();
    // The language may have changed since these were last bound.
    BindSkills(m_CurCharSkillSlot, Main::m_MyCharManager->m_CurSlotIndex);
    m_fBackgroundWidth = ScreenSize.x;
    // The boost ran on between fights, so what the indicator showed at the end of the last one may be long past.
    UpdateAutoBuff();
    ShowWindow(*this);
}

void StageWindow::CloseWindow() {
    if (!m_isVisible) return;
    SetFastPlay(false);
    HideWindow(*this);
}

void StageWindow::Update() {
    if (!m_isVisible) return;
    AutoLevelUp();
    AutoPlay_ChangeChar();
    AutoPlay_ClickSkillBtn();
    if (m_isTimeBarShow) {
        m_LeftTimeBar->SetValue(1 - Main::m_StageManager->m_PlayTime / StageManager::SpecialBossTimeLimit);
    }
    if (m_isPlayTimeBarShow) UpdatePlayTimeLabel();
    if (Elapses(m_UpdateAutoBuffUpdatTime, BuffRefreshPeriod)) UpdateAutoBuff();
}

void StageWindow::ClickChangeCharBtn(int _CharIndex) {
    for (StageCharSlot* button : m_StageCharSlot) {
        button->m_EnchantEffectObj->SetActive(button->m_SlotIndex == _CharIndex);
    }
    BindSkills(m_CurCharSkillSlot, _CharIndex);
    m_CurCharHPBar->m_SlotIndex = _CharIndex;
    m_CurCharHPBar->Reset();
    m_CurCharHPBar->UpdateMPGauge();
    Main::m_MyCharManager->ChangeCurSlotIndex(_CharIndex);
}

void StageWindow::ClickChangeEnemyCharBtn(int _CharIndex) {
    BindSkills(m_CurEnemyCharSkillSlot, _CharIndex);
    m_EnemySkillsObj->SetActive(true);
    Main::m_MonsterCharManager->ChangeCurSlotIndex(_CharIndex);
}

void StageWindow::ClickBossSpawnBtn() {
    // A character who has just fallen is not brought back by the boss's entry; the button waits for the defeat's end.
    if (Main::m_StageManager->m_StageState == STAGESTATE::GAMEOVER) return;
    m_NormalBossBtnObj->SetActive(false);
    // A monster that has just fallen is paid for as the monster it was.
    Main::m_StageManager->SetState(STAGESTATE::SPAWN_NBOSS);
    Main::m_StageManager->SetStageType(StageType::Normal_Boss);
}

void StageWindow::ClickLobbyBtn() {
    // A reward whose reply came after the party had left is closed in the town, which has no battle to leave.
    if (Main::m_StageManager->m_StageState == STAGESTATE::NONE) return;
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}

void StageWindow::ClickRivivalBtn() {
    Main::m_RivivalWindow->OpenWindow();
}

void StageWindow::SetFastPlay(bool isFast) {
    m_is2XPlay = isFast;
    m_PlaySpeedToggleBtn->SetOn(isFast);
    Time::SetScale(isFast ? FastPlayScale : 1);
}

void StageWindow::ShowTimeBar(bool _isShow) {
    m_isTimeBarShow = _isShow;
    m_LeftTimeBar->SetActive(_isShow);
}

void StageWindow::ShowPlayTimeBar(bool _isShow) {
    m_isPlayTimeBarShow = _isShow;
    m_PlayTimeLabel->SetActive(_isShow);
}

void StageWindow::UpdatePlayTimeLabel() {
    m_PlayTimeLabel->SetText(Format(R"({0:m\:ss\.fff})", Duration{Main::m_StageManager->m_PlayTime}));
}

void StageWindow::UpdateTotalDamageLabel() {
    const int64_t total = Main::m_StageManager->m_TotalAttackPoint;
    m_TotalDamageLabel->SetActive(total != 0);
    m_TotalDamageLabel->SetText(Format("{0:N0}", total));
}

void StageWindow::UpdateAutoBuff() {
    const float left = Main::m_UserData->m_fSppedAdsTime;
    m_AutoBuffObj->SetActive(left >= 0);
    if (left >= 0) m_AutoBuffLeftTime->SetText(Format(R"({0:m\:ss})", Duration{left}));
}

void StageWindow::ShowWarningEffect() {
    m_BossWarningObj->SetActive(true);
    for (MyPanelManager* panel : m_BossWarningPanels) panel->BringIn();
    // A warning that comes soon after another stays for its own time, and not until the end of the one before.
    CancelTweens(*m_BossWarningObj);
    DelayedCall(*m_BossWarningObj, WarningTime, [this] { CloseBossWarning(); });
}

void StageWindow::CloseBossWarning() {
    for (MyPanelManager* panel : m_BossWarningPanels) panel->Dismiss();
    m_BossWarningObj->SetActive(false);
}

void StageWindow::ChangeNormalStageBG() {
    m_BackGroundSprite->SetSprite(Format("bg{0}", CurrentFloor().m_bgFileName));
}

void StageWindow::ChangeSpecialBossStageBG() {
    m_BackGroundSprite->SetSprite(Format("bg{0}", CurrentSpecialBoss().m_bgFileName));
}

void StageWindow::ChangeRankingBossStageBG() {
    const int turn = std::abs(Main::m_UserData->m_iWeek % RankingBackgroundCount);
    m_BackGroundSprite->SetSprite(Format("bg{0}", FirstRankingBackground + turn));
}

// The sprite is tiled from its left edge and stands on its right one, so widening it moves the picture to the left.
// Whole tiles of the way change nothing, and are left out.
void StageWindow::BackGroundScroll(float _Speed) {
    m_fBackgroundWidth += Main::m_MyCharManager->CurrentStat().m_AttackSpeed * _Speed * Time::Delta();
    const float withinTile = std::fmod(std::trunc(m_fBackgroundWidth), m_BackgroundTileWidth);
    m_BackGroundSprite->SetSize({2 * m_BackgroundTileWidth + withinTile, ScreenSize.y});
    if (m_fBackgroundWidth < LongestScroll) return;
    m_fBackgroundWidth = ScreenSize.x;
    Main::m_MyCharManager->m_fHitBgforce = 0;
}
