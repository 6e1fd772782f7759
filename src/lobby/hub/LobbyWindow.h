/*
 * Declares the lobby's main window, its click handlers and the timers behind its badges and
 * arrows. The public updates let other code redraw a part after changing the data behind it, while
 * Update repeats some of them while the window is visible.
 */
#pragma once

#include "engine/Engine.h"

// The controls over the lobby field: the way into every mode. The field is shown and walked only while it is open.
class LobbyWindow : public Behaviour {
public:
    static void Describe(Schema<LobbyWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    void UpdateACVCnt();
    // On no timer, so it has to be called whenever the mail list changes.
    void UpdateMailCnt();
    // This and UpdateLobbyBG read the stored index, so store the new choice before calling them.
    void UpdateLobbyChar();
    void UpdateLobbyBG();

    void ClickEnterStage();
    void ClickNormalStage();
    void ClickBossStage();
    void ClickStory();
    void ClickBoss2Stage();
    void ClickBoss3Stage();
    void ClickPvP();
    void ClickTournament2();
    void ClickTournament3();
    void ClickTournament4();

    void ClickQuest();
    void ClickMailBox();
    void GetTimeReward();
    void ClickFaceBookEvent();
    void ClickChangePetBtn();
    void ClickChangeWeaponBtn();
    void ClickLobbyChar();

    void ClickEnterAzitMap();
    void ClickEnterPrivateAzitMap();
    void ClickTownStage();
    // The number is the offset from LobbyArea::FirstRaid, not an area itself.
    void ClickRaid0Stage() { EnterRaid(0); }
    void ClickRaid1Stage() { EnterRaid(1); }
    void ClickRaid2Stage() { EnterRaid(2); }
    void ClickRaid3Stage() { EnterRaid(3); }
    void ClickRaid4Stage() { EnterRaid(4); }

    // For testers: no control leads to these two.
    void ClickEnterTestAzitMap();
    void ClickStoryTest();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    Node* m_FaceBookBtnObj = nullptr;
    bool m_StoryTestMode = false;
    int m_StoryTestIndex = 0;

private:
    static constexpr float QMarkPeriod = 1;
    static constexpr float ACVCntPeriod = 1;

    void Update() override;
    void UpdateQMarkObj();
    void UpdateBPMark();
    void EnterRaid(int boss);

    float m_fUpdateQMarkObjUpdateTime = QMarkPeriod;
    // Starts at a full period, so the first timed recount comes a second later; OpenWindow does
    // one at once to cover that gap.
    float m_fUpdateACVCntTime = ACVCntPeriod;
    // Cleared by the first OpenWindow and not set again by this class.
    bool m_FirstOpen = true;

    Sprite* m_BossStageCurPointSprite = nullptr;
    Node* m_CharSortOrderController = nullptr;
    Sprite* m_BGSprite = nullptr;
    Node* m_LobbyCntObj = nullptr;
    Label* m_LobbyCntLabel = nullptr;
    Node* m_LobbyNoticeCntLabelRoot = nullptr;
    Label* m_LobbyNoticeCntLabel = nullptr;
    Node* m_LeftQMarkObj = nullptr;
    Node* m_RightQMarkObj = nullptr;
    Node* m_TownBtnObj = nullptr;
};
