#pragma once

#include "engine/scene/Behaviour.h"

class MyHPBar;
class StageBar;
class StageCharSlot;

// PENDING
class StageWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void ClickLobbyBtn() {}
    void ClickChangeCharBtn(int) {}
    bool m_isVisible = false;
    void BackGroundScroll(float) {}
    void ShowTimeBar(bool) {}
    void ShowPlayTimeBar(bool) {}
    void UpdateTotalDamageLabel() {}
    void ChangeNormalStageBG() {}
    void ChangeSpecialBossStageBG() {}
    void ChangeRankingBossStageBG() {}
    void ChangeRankingBoss2StageBG() {}
    void ClickChangeEnemyCharBtn(int) {}
    void ShowWarningEffect() {}
    void ClickBossSpawnBtn() {}
    float m_fBackgroundWidth = 0;
    bool m_isTimeBarShow = false;
    Node* m_RivivalBtnObj = nullptr;
    Node* m_NormalBossBtnObj = nullptr;
    StageBar* m_StageBar = nullptr;
    MyHPBar* m_CurCharHPBar = nullptr;
    std::array<StageCharSlot*, 4> m_StageCharSlot{};
};
