#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/Engine.h"

class EnemySkillSlot;
class MyHPBar;
class MyPanelManager;
class SkillSlot;
class StageBar;
class StageCharSlot;

// The screen of a fight: the scrolling ground, the player's controls and the counters. It also plays and levels up by
// itself when asked to; those two switches stay as they are from one fight to the next.
class StageWindow : public Behaviour {
public:
    static void Describe(Schema<StageWindow>& schema);

    void OpenWindow();
    // Also ends the speed-up.
    void CloseWindow();

    void ClickChangeCharBtn(int _CharIndex);
    void ClickChangeEnemyCharBtn(int _CharIndex);
    void ClickBossSpawnBtn();
    void ClickLobbyBtn();
    void ClickRivivalBtn();
    void ClickAutoPlay() { m_isAutoPlay = !m_isAutoPlay; }
    void ClickAutoLevelUp() { m_isAutoLevelUp = !m_isAutoLevelUp; }
    void Click2XSpeed() { SetFastPlay(!m_is2XPlay); }

    void ShowTimeBar(bool _isShow);
    void ShowPlayTimeBar(bool _isShow);
    void UpdatePlayTimeLabel();
    void UpdateTotalDamageLabel();
    void ShowWarningEffect();

    void ChangeNormalStageBG();
    void ChangeSpecialBossStageBG();
    void ChangeRankingBossStageBG();
    void ChangeRankingBoss2StageBG() { ChangeRankingBossStageBG(); }
    // One frame of scrolling, in units a second at an attack speed of 1. A negative speed scrolls back.
    void BackGroundScroll(float _Speed);

    bool m_isVisible = false;
    bool m_isTimeBarShow = false;  // The special boss's time limit is running.
    bool m_isAutoPlay = false;
    float m_fBackgroundWidth = ScreenSize.x;  // How far the ground has scrolled.

    Node* m_MainPanel = nullptr;
    StageBar* m_StageBar = nullptr;
    Node* m_NormalBossBtnObj = nullptr;
    Node* m_RivivalBtnObj = nullptr;
    std::array<StageCharSlot*, PartySize> m_StageCharSlot{};
    MyHPBar* m_CurCharHPBar = nullptr;

private:
    static constexpr float BuffRefreshPeriod = 1;
    static constexpr float CharChoicePeriod = 5;
    static constexpr float SkillPassPeriod = 0.1f;
    static constexpr float LevelUpPeriod = 2;

    void Awake() override { m_BackgroundTileWidth = m_BackGroundSprite->Size().x; }
    void Update() override;
    void SetFastPlay(bool isFast);
    void UpdateAutoBuff();
    void CloseBossWarning();

    void AutoLevelUp();
    void AutoPlay_ChangeChar();
    void AutoPlay_ClickSkillBtn();

    bool m_isPlayTimeBarShow = false;
    bool m_isAutoLevelUp = false;
    bool m_is2XPlay = false;
    float m_UpdateAutoBuffUpdatTime = BuffRefreshPeriod;
    float m_AutoPlayUpdateTime = CharChoicePeriod;
    float m_AutoPlayUpdateTime2 = SkillPassPeriod;
    float m_fAutoLevelUpUpdateTime = LevelUpPeriod;  // This one counts up.
    float m_BackgroundTileWidth = 0;

    Sprite* m_BackGroundSprite = nullptr;
    Label* m_TotalDamageLabel = nullptr;
    Label* m_PlayTimeLabel = nullptr;
    ProgressBar* m_LeftTimeBar = nullptr;
    Node* m_AutoBuffObj = nullptr;
    Label* m_AutoBuffLeftTime = nullptr;
    Node* m_BossWarningObj = nullptr;
    std::array<MyPanelManager*, 2> m_BossWarningPanels{};
    std::array<SkillSlot*, SkillsPerCharacter> m_CurCharSkillSlot{};
    Node* m_EnemySkillsObj = nullptr;
    std::array<EnemySkillSlot*, SkillsPerCharacter> m_CurEnemyCharSkillSlot{};
    Toggle* m_PlaySpeedToggleBtn = nullptr;
};
