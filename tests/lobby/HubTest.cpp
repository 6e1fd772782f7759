/*
 * Checks the lobby's buttons, menu, marks, badge and status bar while the lobby stays open. Tests
 * set the player's data or the game's tables directly to a value just short of a condition, read
 * the display, then cross the limit and read it again. Much of the display is renewed at intervals
 * and not at the change itself, so time has to pass before it is read; other parts are updated by
 * a direct call. The last tests move the clock to see how the countdowns treat battles that end
 * unseen.
 */
#include "core/progress/QuestInfoWindow.h"
#include "growth/gear/GearKinds.h"
#include "growth/party/CharacterLevel.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/GiftBoxManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"
#include "playtest/Inspector.h"
#include "server/HideoutSchedule.h"
#include "support/GameTest.h"

namespace {

class HubTest : public GameTest {
protected:
    // The wait comes before the look, so a window that has just been told to open or close has
    // finished doing so. This makes it fit for both answers.
    bool IsOpen(std::string_view window) {
        Step(0.6);
        return IsShowing(Format("{0}.m_MainPanel", window));
    }
};

TEST_F(HubTest, EveryLobbyButtonOpensItsWindow) {
    const std::pair<const char*, const char*> buttons[] = {
        {"ClickNormalStage", "NormalStageListWindow"},
        {"ClickBossStage", "BossStageListWindow"},
        {"ClickStory", "StoryListWindow"},
        {"ClickBoss2Stage", "InfinityDungeonRankingWindow"},
        {"ClickBoss3Stage", "InfinityDungeon2RankingWindow"},
        {"ClickPvP", "PvPWindow"},
        {"ClickTournament2", "Tournament2Window"},
        {"ClickTournament3", "Tournament3Window"},
        {"ClickTournament4", "Tournament4Window"},
        {"ClickQuest", "QuestListWindow"},
        {"ClickMailBox", "MailBoxWindow"},
        {"GetTimeReward", "RewardPointWindow"},
        {"ClickFaceBookEvent", "FaceBookEventWindow"},
        {"ClickChangePetBtn", "ChangeCardWindow"},
        {"ClickChangeWeaponBtn", "ChangeWeaponWindow"},
        {"ClickLobbyChar", "LobbyCharListWindow"},
        {"ClickEnterAzitMap", "AzitMapWindow"},
        {"ClickEnterPrivateAzitMap", "PrivateAzitMapWindow"},
    };
    Step(1);
    for (const auto& [handler, window] : buttons) {
        Tap(Format("LobbyWindow.{0}", handler));
        EXPECT_TRUE(IsOpen(window)) << window;
        // A few windows close by their own button only.
        Do("key back");
        // A notice after the back key means that the window refused it. Each window is closed
        // before the next button is tapped, since an open one would cover the lobby.
        if (TakeNotice()) Tap(Format("{0}.CloseWindow", window));
        EXPECT_FALSE(IsOpen(window)) << window;
    }
}

TEST_F(HubTest, TheMenuKeepsOneBigWindowOpenAndRefusesFiveOutsideTheTown) {
    struct Entry {
        const char* handler;
        const char* window;
        bool needsTown;
    };
    const Entry entries[] = {
        {"ClickMyCharBtn", "MyCharInfoWindow", true},    {"ClickAngelBtn", "AngelInvenWindow", true},
        {"ClickGuildBtn", "ClanWindow", true},           {"ClickWeaponBtn", "WeaponSettingWindow", true},
        {"ClickEquipBtn", "EquipSettingWindow", true},   {"ClickPetBtn", "PetListWindow", false},
        {"ClickInventoryBtn", "ItemInvenWindow", false}, {"ClickShopBtn", "ShopWindow", false},
    };
    // The menu button opens the options first, so they are the first window that the next entry
    // has to close.
    const char* previous = "OptionWindow";
    Tap("MainMenuWindow.ClickMenuBtn");
    for (const Entry& entry : entries) {
        EXPECT_TRUE(IsOpen(previous)) << previous;
        Tap(Format("MainMenuWindow.{0}", entry.handler));
        // The exchange hands over the window that should be gone now and stores the one just
        // opened, which the next round checks.
        EXPECT_FALSE(IsOpen(std::exchange(previous, entry.window))) << entry.handler;
    }
    // The button of the window already open closes it.
    Tap("MainMenuWindow.ClickShopBtn");
    EXPECT_FALSE(IsOpen("ShopWindow"));

    for (const int area : {LobbyArea::FirstRaid, LobbyArea::FirstPrivateAzit}) {
        for (const Entry& entry : entries) {
            // The area is set again before each tap, so an entry does not depend on what the one
            // before it did.
            Main::m_LobbyCharManager->SetLobbyStage(area);
            Tap(Format("MainMenuWindow.{0}", entry.handler));
            // Two truths are compared: the notice must come for the entries that need the town and
            // must be absent for the others. The window's state is the reverse, hence the
            // EXPECT_NE.
            EXPECT_EQ(TakeNotice() == ErrorList::Message(Text::OnlyInTown), entry.needsTown) << entry.window;
            EXPECT_NE(IsOpen(entry.window), entry.needsTown) << entry.window;
        }
    }
}

TEST_F(HubTest, TheMenusMarksShowWhatCanBeImprovedNow) {
    const auto isMarked = [&](const char* mark) {
        Step(5);
        return IsShowing(Format("MainMenuWindow.m_{0}NewMark", mark));
    };
    const int64_t firstLevel = Tables().GetCurLevelMaxExpValue(0);
    // The third character is two points of experience short of the next level, so one point is not
    // enough for a mark and two are.
    User().m_CurExp[2] = firstLevel - 2;
    User().SetPoint(1);
    EXPECT_FALSE(isMarked("Char"));
    User().SetPoint(2);
    EXPECT_TRUE(isMarked("Char"));

    PetTable& pet = *Tables().Find_PET_Table(3);
    // One card short of the next rank. The increment below reaches the exact number.
    pet.m_HaveCardCnt = CommonFuctions::GetPetNeedCardCnt(pet.m_CurRank) - 1;
    EXPECT_FALSE(isMarked("Pet"));
    ++pet.m_HaveCardCnt;
    EXPECT_TRUE(isMarked("Pet"));

    User().CreateWeapon(0);
    WeaponData& weapon = *User().m_WeaponInven.back();
    weapon.m_iCurUpGrade = 2;
    // Adds the difference to what is held, so the player ends up with exactly 24 stones whatever
    // the account started with.
    User().AddItem(Item::WeaponStone, 24 - Held(Item::WeaponStone));
    EXPECT_FALSE(isMarked("Weapon"));
    // The stones alone gave no mark, because an upgrade also needs the weapon at its level cap.
    // Each round adds the experience of the current level, so the weapon climbs one level at a
    // time until it gets there.
    while (Tables().GetLevel(weapon.m_iCurExp) < LevelCap(weapon, weapon.Row()->m_iGrade)) {
        weapon.m_iCurExp += Tables().GetCurLevelMaxExpValue(weapon.m_iCurExp);
    }
    EXPECT_TRUE(isMarked("Weapon"));
    // With 23 stones the mark goes out again, so 24 is the exact price at this upgrade.
    User().AddItem(Item::WeaponStone, -1);
    EXPECT_FALSE(isMarked("Weapon"));
}

TEST_F(HubTest, NothingAtItsCapIsMarkedHoweverRichThePlayer) {
    const auto isMarked = [&](const char* mark) {
        Step(5);
        return IsShowing(Format("MainMenuWindow.m_{0}NewMark", mark));
    };
    // So many points that only a cap can keep the mark away. All characters stand at the base cap,
    // and one more level allowed for a single one brings the mark back.
    User().SetPoint(int64_t{1} << 60);
    User().m_CurExp.fill(Tables().Find_LVT_Table(BaseLevelCap)->m_iMinExp);
    EXPECT_FALSE(isMarked("Char"));
    User().m_AddMaxLevel[1] = 1;
    EXPECT_TRUE(isMarked("Char"));

    // The inventory is emptied first, since any other weapon that could be improved would light
    // the same mark.
    User().m_WeaponInven.clear();
    User().CreateWeapon(0);
    WeaponData& weapon = *User().m_WeaponInven.back();
    const int cap = WeaponKind::AbsoluteCap(*weapon.Row());
    // Grade and upgrades together, times the levels per upgrade, make the level cap. This solves
    // for the upgrades that put the cap at the weapon's absolute limit.
    weapon.m_iCurUpGrade = cap / OwnedItem::LevelsPerUpgrade - weapon.Row()->m_iGrade;
    weapon.m_iCurExp = Tables().Find_LVT_Table(cap)->m_iMinExp;
    User().AddItem(Item::WeaponStone, 100'000);
    EXPECT_FALSE(isMarked("Weapon"));
    // One upgrade fewer lowers the cap by LevelsPerUpgrade. The experience is lowered with it, so
    // the weapon stands exactly at its cap and has an upgrade left to make.
    --weapon.m_iCurUpGrade;
    weapon.m_iCurExp = Tables().Find_LVT_Table(cap - OwnedItem::LevelsPerUpgrade)->m_iMinExp;
    EXPECT_TRUE(isMarked("Weapon"));
}

TEST_F(HubTest, TheAchievementBadgeCountsWholeStepsToClaim) {
    for (ACVTable& row : Tables().m_ACV) row.m_CurACVValue = row.m_GetACVValue = 0;
    Main::m_LobbyWindow->UpdateACVCnt();
    EXPECT_FALSE(IsShowing("LobbyWindow.m_LobbyCntObj"));

    *Tables().Find_ACV_Table(0) = {.m_Value = 10, .m_CurACVValue = 49, .m_GetACVValue = 10};
    *Tables().Find_ACV_Table(1) = {.m_Value = 0, .m_CurACVValue = 99};
    *Tables().Find_ACV_Table(2) = {.m_Value = 5, .m_CurACVValue = 5};
    // The first row has 49 - 10 = 39 unclaimed, which is three whole steps of 10. The second has a
    // step of 0 and counts for nothing, however high its value. The third has one step of 5, which
    // makes 4 in all.
    Main::m_LobbyWindow->UpdateACVCnt();
    Do("expect LobbyWindow.m_LobbyCntLabel 4");
}

// The lobby stays open in the town, so the badge cannot wait for the next return from a fight.
TEST_F(HubTest, TheAchievementBadgeCatchesUpWithWhatIsEarnedInTheTown) {
    for (ACVTable& row : Tables().m_ACV) row.m_CurACVValue = row.m_GetACVValue = 0;
    Main::m_LobbyWindow->UpdateACVCnt();
    QuestTable& quest = *Tables().Find_QST_Table(0);
    quest.m_QuestState = QuestState::Taken;
    quest.m_CurQuestValue = quest.m_NeedItems.m_Cnt;
    // The reward is as large as one step of the achievement for jewels from quests, so claiming it
    // earns exactly one badge count.
    quest.RewardRuby = Tables().Find_ACV_Table(Achievement::JewelsFromQuests)->m_Value;
    Main::m_QuestInfoWindow->OpenWindow(Tables().Find_LNP_Table(quest.NPCIndex), &quest);
    Tap("QuestInfoWindow.ClickGetQuestRewardBtn");
    Step(1);
    Do("expect LobbyWindow.m_LobbyCntLabel 1");
}

// A new account's battle points, and those that come back with time, arrive while the lobby is open.
TEST_F(HubTest, TheBattlePointMarkFollowsThePointsWhileTheLobbyIsOpen) {
    // Gives the sprite's name, or an empty string while the mark is hidden, as it is at 0 points.
    const auto mark = [&] {
        Step(1);
        const Driver::Answer answer = Try("get LobbyWindow.m_BossStageCurPointSprite");
        return answer.visible.value() ? answer.sprite.value() : "";
    };
    ASSERT_EQ(User().m_CurBP, UserData::MaxBattlePoints);
    EXPECT_EQ(mark(), "slot_on25");

    User().SetBP(0);
    EXPECT_EQ(mark(), "");
    // Points come back by the time since the last one was given. With 601 seconds gone by, the
    // mark stands at slot_on2.
    User().m_LastGetBPTime = Main::m_ServerTime - 601;
    EXPECT_EQ(mark(), "slot_on2");
}

// The rows that are listed are gathered in table order, which is also the order of the slots, so
// listed[0] belongs to slot 0. The first is made to need level 2 and the second level 1, so a new
// player can pick the second alone.
TEST_F(HubTest, APortraitIsPickedOnceItsLevelIsReachedAndIsKept) {
    std::vector<TalkTable*> listed;
    for (TalkTable& row : Tables().m_TKT) {
        if (row.m_ShowList) listed.push_back(&row);
    }
    listed[0]->m_UnLockLevel = 2;
    listed[1]->m_UnLockLevel = 1;
    const std::string picked = listed[1]->ImageFileName;
    // The portrait on show is the last child of the controller, and its name is that of its image.
    const auto shown = [] {
        return Inspector::FieldOf(*Main::m_LobbyWindow, "m_CharSortOrderController")->Children().back()->Name();
    };
    ASSERT_NE(shown(), picked);

    Do("tap LobbyWindow.ClickLobbyChar\nstep 0.5\ntap LobbyCharListSlot.ClickBtn 0");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::PortraitLocked));
    EXPECT_EQ(User().m_LobbyCharIndex, 5);
    Do("step 0.5\ntap LobbyCharListSlot.ClickBtn 1");
    EXPECT_EQ(shown(), picked);
    Restart();
    EXPECT_EQ(shown(), picked);
}

TEST_F(HubTest, TheStatusBarSumsTheFamiliesOfBoxes) {
    // One of everything held makes each family's sum the number of its boxes. The five extra
    // LastFloorBox count in the normal family and bring it to 105, and the one use leaves 499 of
    // 500.
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = 1;
    User().AddItem(Item::LastFloorBox, 5);
    User().UseGiftBoxValue();
    Do(R"(expect GiftBoxManager.m_NormalBox 105
          expect GiftBoxManager.m_PvPBox 4
          expect GiftBoxManager.m_LeftBoxLabel 499/500)");
}

TEST_F(HubTest, TheScheduleDrivesTheCountdownAndTheAttackMode) {
    AzitMapWindow& map = *Main::m_AzitMapWindow;
    map.m_NextAzitBattleEnterTime = 10'000;
    map.m_NextAzitBattleStartTime = 10'300;
    map.m_NextAzitBattleEndTime = 12'100;
    struct Case {
        double now;
        int mode;
        std::string label;
    };
    // The hours, minutes and seconds are those left until the next of the three times, with
    // fractions dropped: 3725.9 s before entry reads 1, 2, 5. At entry it counts the 300 s to the
    // start, and from the start the 1800 s to the end. Past the end it stays at zero. The last
    // case goes back before entry, so the attack mode has to return from 1 to 0.
    const Case cases[] = {
        {10'000 - 3725.9, 0, ErrorList::Message(308, 1, 2, 5)}, {10'000, 0, ErrorList::Message(309, 0, 5, 0)},
        {10'300, 1, ErrorList::Message(310, 0, 30, 0)},         {12'100, 1, ErrorList::Message(310, 0, 0, 0)},
        {12'101, 1, ErrorList::Message(310, 0, 0, 0)},          {9'999, 0, ErrorList::Message(308, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        Main::m_ServerTime = c.now;
        Main::m_GiftBoxManager->UpdateLeftBattleTimeLabel();
        EXPECT_EQ(User().m_isAzitAttackMode, c.mode) << c.now;
        EXPECT_EQ(TextOf("GiftBoxManager.m_LeftBattleTimeLabel"), c.label);
    }
}

TEST_F(HubTest, ABattleThatEndsWhileTheGameIsAwayCountsDownToItsEnd) {
    AzitMapWindow& map = *Main::m_AzitMapWindow;
    // Left before the start, and in the battle.
    for (const auto& [into, mode] : {std::pair{100, 0}, {1000, 1}}) {
        // Entry lies 100 or 1000 seconds back and the start 300 after it. The first case is thus
        // 200 s before the battle, and the second 700 s into it. An hour away passes the end in
        // both.
        map.m_NextAzitBattleEnterTime = ToInt(Main::m_ServerTime) - into;
        map.m_NextAzitBattleStartTime = map.m_NextAzitBattleEnterTime + 300;
        map.m_NextAzitBattleEndTime = map.m_NextAzitBattleStartTime + 1800;
        Step(1.1);
        // The label must not read zero yet, or the check after the absence would pass without any
        // change.
        ASSERT_NE(TextOf("GiftBoxManager.m_LeftBattleTimeLabel"), ErrorList::Message(310, 0, 0, 0));
        Do("pause\nclock 3600\nresume\nstep 1.1");
        EXPECT_EQ(TextOf("GiftBoxManager.m_LeftBattleTimeLabel"), ErrorList::Message(310, 0, 0, 0)) << into;
        // The mode stays as it was when the game was left: a battle that started and ended during
        // the absence does not switch it on.
        EXPECT_EQ(User().m_isAzitAttackMode, mode) << into;
    }
}

TEST_F(HubTest, ABattleThatEndsJustAfterTheLoginShowsTheEndOfItsCountdown) {
    // The login's reply tells of both battles in their last moment; the status bar first looks after they end.
    for (const server::HideoutKind kind : {server::HideoutKind::Clan, server::HideoutKind::Private}) {
        Do("quit");
        Kill();
        // The new start lies 0.3 s before the end of a battle taken from the server's own
        // schedule. The battle is still on at the login and over by the time the status bar first
        // counts.
        m_ResumeTime = static_cast<double>(server::BattleAt(kind, ToInt64(m_ResumeTime) + 3600).endTime) - 0.3;
        Launch();
        if (kind == server::HideoutKind::Clan) {
            EXPECT_EQ(TextOf("GiftBoxManager.m_LeftBattleTimeLabel"), ErrorList::Message(Text::AzitUntilEnd, 0, 0, 0));
        } else {
            EXPECT_EQ(TextOf("GiftBoxManager.m_LeftPrivateBattleTimeLabel"),
                      ErrorList::Message(Text::PrivateAzitUntilEnd, 0, 0, 0));
        }
    }
}

}  // namespace
