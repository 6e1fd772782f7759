/*
 * Drives the lobby's controls: it opens the other windows, moves the player between areas and
 * keeps the badges and arrows current. OpenWindow refreshes the counts before it shows the window,
 * and the first opening also places the portrait and background and requests the mail list. While
 * the window is visible, Update looks after the town button and the quest arrows, and recounts
 * achievements and battle points once per period. The click handlers hold no game rules of their
 * own and pass control to the window or manager concerned.
 */
#include "lobby/hub/LobbyWindow.h"

#include "battle/StageManager.h"
#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "core/progress/QuestListWindow.h"
#include "engine/base/Countdown.h"
#include "growth/gear/ChangeWeaponWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/hub/LobbyCharListWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "modes/events/FaceBookEventWindow.h"
#include "modes/events/RewardPointWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/stages/BossStageListWindow.h"
#include "modes/stages/NormalStageListWindow.h"
#include "modes/stages/StoryListWindow.h"

namespace {

// A townsperson this far away is well out of sight.
constexpr float QMarkDistance = 418;
// Gives a name to the bare true that the two dungeon ranking windows take in OpenWindow.
constexpr bool OpenedFromLobby = true;

}  // namespace

void LobbyWindow::Describe(Schema<LobbyWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_BossStageCurPointSprite).FIELD(m_CharSortOrderController).FIELD(m_BGSprite);
    schema.FIELD(m_FaceBookBtnObj).FIELD(m_LobbyCntObj).FIELD(m_LobbyCntLabel).FIELD(m_LobbyNoticeCntLabelRoot);
    schema.FIELD(m_LobbyNoticeCntLabel).FIELD(m_LeftQMarkObj).FIELD(m_RightQMarkObj).FIELD(m_TownBtnObj);

    schema.HANDLER(ClickEnterStage).HANDLER(ClickNormalStage).HANDLER(ClickBossStage).HANDLER(ClickStory);
    schema.HANDLER(ClickBoss2Stage).HANDLER(ClickBoss3Stage).HANDLER(ClickPvP);
    schema.HANDLER(ClickTournament2).HANDLER(ClickTournament3).HANDLER(ClickTournament4);
    schema.HANDLER(ClickQuest).HANDLER(ClickMailBox).HANDLER(GetTimeReward).HANDLER(ClickFaceBookEvent);
    schema.HANDLER(ClickChangePetBtn).HANDLER(ClickChangeWeaponBtn).HANDLER(ClickLobbyChar);
    schema.HANDLER(ClickEnterAzitMap).HANDLER(ClickEnterPrivateAzitMap).HANDLER(ClickTownStage);
    schema.HANDLER(ClickRaid0Stage).HANDLER(ClickRaid1Stage).HANDLER(ClickRaid2Stage).HANDLER(ClickRaid3Stage);
    schema.HANDLER(ClickRaid4Stage).HANDLER(ClickEnterTestAzitMap).HANDLER(ClickStoryTest);
}

void LobbyWindow::OpenWindow() {
    if (m_isVisible) return;
    const UserData& user = *Main::m_UserData;
    UpdateACVCnt();
    // Update does not look at this state, so a change made while the lobby is open is picked up
    // here at the next opening.
    m_FaceBookBtnObj->SetActive(user.m_FaceBookRubyEventState == 0);
    UpdateBPMark();
    ShowWindow(*this);

    // std::exchange clears the flag and returns its old value, so the lines below run at the first
    // opening only. Later choices of portrait or background are drawn by
    // LobbyCharListSlot::ClickBtn, which calls the matching update itself.
    if (!std::exchange(m_FirstOpen, false)) return;
    UpdateLobbyChar();
    UpdateLobbyBG();
    StartRoutine(Main::m_PHPServerLayer->REQ_GetMailList());
}

void LobbyWindow::CloseWindow() {
    HideWindow(*this);
}

void LobbyWindow::Update() {
    if (!m_isVisible) return;
    m_TownBtnObj->SetActive(Main::m_LobbyCharManager->m_LobbyStageType != LobbyArea::Town);
    // Has to stay above the timer's return: it hides the arrows without delay outside the town and
    // keeps a timer of its own.
    UpdateQMarkObj();
    // Most achievements are earned in the town, where the lobby stays open, and battle points come back there with
    // time, a new account's first of all.
    if (!Elapses(m_fUpdateACVCntTime, ACVCntPeriod)) return;
    UpdateACVCnt();
    UpdateBPMark();
}

void LobbyWindow::UpdateBPMark() {
    // The number becomes part of the sprite's name, so 3 points give slot_on3. The clamp keeps a
    // count below 0 or above MaxBattlePoints from naming a sprite outside that range, and at 0 the
    // sprite is hidden.
    const int battlePoints = std::clamp(Main::m_UserData->m_CurBP, 0, UserData::MaxBattlePoints);
    m_BossStageCurPointSprite->SetSprite(Format("slot_on{0}", battlePoints));
    m_BossStageCurPointSprite->SetActive(battlePoints != 0);
}

void LobbyWindow::UpdateACVCnt() {
    int64_t stepsToClaim = 0;
    for (const ACVTable& row : Main::m_GameTableManager->m_ACV) {
        // Each full m_Value between the amount claimed and the amount reached is one step to
        // claim: with m_Value 10, 37 reached and 10 claimed, 27 / 10 gives 2. A row with m_Value 0
        // is skipped because it would divide by zero, and the widening to int64_t keeps the
        // subtraction from overflowing an int.
        if (row.m_Value != 0) stepsToClaim += (int64_t{row.m_CurACVValue} - row.m_GetACVValue) / row.m_Value;
    }
    m_LobbyCntLabel->SetText(ToText(stepsToClaim));
    m_LobbyCntObj->SetActive(stepsToClaim > 0);
}

void LobbyWindow::UpdateMailCnt() {
    // Neither OpenWindow nor Update recounts the mail, so the badge follows m_MailList only when
    // this method is called after a change.
    const size_t mails = Main::m_MailBoxWindow->m_MailList.size();
    m_LobbyNoticeCntLabel->SetText(ToText(mails));
    m_LobbyNoticeCntLabelRoot->SetActive(mails > 0);
}

void LobbyWindow::UpdateQMarkObj() {
    const LobbyCharManager& field = *Main::m_LobbyCharManager;
    // No townsperson stands beyond the town, and the arrows must not linger at a raid's or a hideout's gate.
    if (field.m_LobbyStageType != LobbyArea::Town) {
        // Done ahead of the timer, so the arrows go out on the next update after leaving the town,
        // not up to a second later.
        m_LeftQMarkObj->SetActive(false);
        m_RightQMarkObj->SetActive(false);
    }
    if (!Elapses(m_fUpdateQMarkObjUpdateTime, QMarkPeriod)) return;
    bool pointsLeft = false;
    bool pointsRight = false;
    for (const LobbyNPCSlot* npc : Main::m_LobbyNPCManager->m_SlotList) {
        // Runs from the player to the townsperson, so a negative x means that the townsperson
        // stands to the left.
        const Vec3 way = npc->GetNode().Position() - field.m_MyLobbyChar->GetNode().Position();
        // The area is tested again because the code above does not return outside the town. Both
        // flags then stay false, and the lines after the loop cannot bring the arrows back. In the
        // town, a quest 500 away counts, while one 300 away does not, as its own mark can be seen.
        // m_pCurQuest is kept up to date by the slot.
        if (field.m_LobbyStageType != LobbyArea::Town || !npc->m_pCurQuest || way.Length() < QMarkDistance) continue;
        // The flags add up over the whole list, so quests on both sides light both arrows. A
        // townsperson at exactly the same x lights neither.
        pointsLeft |= way.x < 0;
        pointsRight |= way.x > 0;
    }
    m_LeftQMarkObj->SetActive(pointsLeft);
    m_RightQMarkObj->SetActive(pointsRight);
}

void LobbyWindow::UpdateLobbyChar() {
    const TalkTable* row = Main::m_GameTableManager->Find_TKT_Table(Main::m_UserData->m_LobbyCharIndex);
    // Portraits and backgrounds share one table, so the row's kind is checked too. An index with
    // no row, or with a background's row, leaves the present portrait in place.
    if (row && !row->m_isBG) PlaceModel(*m_CharSortOrderController, row->ImageFileName);
}

void LobbyWindow::UpdateLobbyBG() {
    const TalkTable* row = Main::m_GameTableManager->Find_TKT_Table(Main::m_UserData->m_LobbyBGIndex);
    // The reverse of the test for the portrait: only a background's row may change the sprite.
    if (row && row->m_isBG) m_BGSprite->SetSprite(row->ImageFileName);
}

void LobbyWindow::ClickEnterStage() {
    // Goes to the stage manager directly, where ClickNormalStage opens the list of stages.
    Main::m_StageManager->EnterStage(StageType::Normal);
}

void LobbyWindow::ClickNormalStage() {
    Main::m_NormalStageListWindow->OpenWindow();
}

void LobbyWindow::ClickBossStage() {
    Main::m_BossStageListWindow->OpenWindow();
}

void LobbyWindow::ClickStory() {
    Main::m_StoryListWindow->OpenWindow();
}

void LobbyWindow::ClickBoss2Stage() {
    Main::m_InfinityDungeonRankingWindow->OpenWindow(OpenedFromLobby);
}

void LobbyWindow::ClickBoss3Stage() {
    Main::m_InfinityDungeon2RankingWindow->OpenWindow(OpenedFromLobby);
}

void LobbyWindow::ClickPvP() {
    Main::m_PvPWindow->OpenWindow();
}

void LobbyWindow::ClickTournament2() {
    Main::m_Tournament2Window->OpenWindow();
}

void LobbyWindow::ClickTournament3() {
    Main::m_Tournament3Window->OpenWindow();
}

void LobbyWindow::ClickTournament4() {
    Main::m_Tournament4Window->OpenWindow();
}

void LobbyWindow::ClickQuest() {
    Main::m_QuestListWindow->OpenWindow();
}

void LobbyWindow::ClickMailBox() {
    Main::m_MailBoxWindow->OpenWindow();
}

void LobbyWindow::GetTimeReward() {
    Main::m_RewardPointWindow->OpenWindow();
}

void LobbyWindow::ClickFaceBookEvent() {
    Main::m_FaceBookEventWindow->OpenWindow();
}

void LobbyWindow::ClickChangePetBtn() {
    Main::m_ChangeCardWindow->OpenWindow();
}

void LobbyWindow::ClickChangeWeaponBtn() {
    Main::m_ChangeWeaponWindow->OpenWindow();
}

void LobbyWindow::ClickLobbyChar() {
    Main::m_LobbyCharListWindow->OpenWindow();
}

void LobbyWindow::ClickEnterAzitMap() {
    Main::m_AzitMapWindow->OpenWindow();
}

void LobbyWindow::ClickEnterPrivateAzitMap() {
    Main::m_PrivateAzitMapWindow->OpenWindow();
}

void LobbyWindow::ClickTownStage() {
    Main::m_LobbyCharManager->SetLobbyStage(LobbyArea::Town);
}

void LobbyWindow::EnterRaid(int boss) {
    // Raid areas follow one another from FirstRaid, so boss 2 leads to FirstRaid + 2. The handlers
    // in the header pass 0 to 4.
    Main::m_LobbyCharManager->SetLobbyStage(LobbyArea::FirstRaid + boss);
}

void LobbyWindow::ClickEnterTestAzitMap() {
    // Enters the area directly, without going through the hideout map's window.
    Main::m_LobbyCharManager->SetLobbyStage(LobbyArea::FirstPrivateAzit);
}

void LobbyWindow::ClickStoryTest() {
    m_StoryTestMode = true;
    // Every click starts again from index 0, even if the test mode is already on.
    m_StoryTestIndex = 0;
}
