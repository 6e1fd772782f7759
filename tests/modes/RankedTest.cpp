/*
 * Checks the ranked ladders and dungeons from the ranking window through the fight to the reward.
 * What the modes share runs as one parameterized suite over the Modes table, in which a mode's
 * name is also the prefix of its windows and controls. The remaining tests feed server replies by
 * hand with Reply() and look at the lists, refusals and rewards that follow. Fights are decided by
 * setting the stage's state, not by playing them out.
 */
#include "battle/EnemyStat.h"
#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderStartWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"
#include "ui/LoadingWindow.h"

using ErrorList::Message;
using testing::ElementsAre;

namespace {

int RowsOf(RankingWindow& window) {
    // The list is reached by its field name at run time, so renaming the field breaks this here
    // and not when compiling.
    return Inspector::FieldOf(window, "m_SlotList")->Get<RowList>()->Count();
}

// Records numbered from 1, in which {0} is that number.
std::string Records(int count, std::string_view pattern) {
    // Records(2, "id{0}`Name`{0}") gives "id1`Name`1&id2`Name`2&". A count of 0 gives an empty
    // string, which makes a reply without records.
    std::string records;
    for (int number = 1; number <= count; ++number) records += Format(pattern, number) + '&';
    return records;
}

struct Mode {
    std::string name;
    int fighters;  // None for a dungeon.
    // A function and not a pointer, because the table of modes is built before the game has
    // created any window. It is called anew when a test needs the window.
    LeagueWindow* (*window)();
    // Names the field and not a value, so it always refers to the current User().
    double UserData::*coolTimeEnd;
    int stageType, ticket, normalBox, easyBox, quest, achievement;
};

// Gives the parameterized tests their names, so a mode's name may hold only characters that are
// allowed in a test's name.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

template <auto& Member>
LeagueWindow* Registered() {
    // Turns the pointer to the particular window into one to LeagueWindow. Since Member is a
    // reference, each call sees what the variable holds at that time.
    return Member;
}

// The numbers follow the order of the fields. For PvP that is stage type 5, ticket 117, box 137 in
// the normal league and 111 in the easy one, quest type 14 and achievement 21.
const Mode Modes[] = {
    {"PvP", 1, Registered<Main::m_PvPWindow>, &UserData::m_iPvPEndCoolTime, 5, 117, 137, 111, 14, 21},
    {"Tournament2", 2, Registered<Main::m_Tournament2Window>, &UserData::m_iTournament2EndCoolTime, 6, 121, 138, 122,
     17, 22},
    {"Tournament3", 3, Registered<Main::m_Tournament3Window>, &UserData::m_iTournament3EndCoolTime, 7, 125, 140, 126,
     18, 23},
    {"Tournament4", 4, Registered<Main::m_Tournament4Window>, &UserData::m_iTournament4EndCoolTime, 8, 123, 139, 124,
     19, 24},
    {"InfinityDungeonRanking", 0, Registered<Main::m_InfinityDungeonRankingWindow>,
     &UserData::m_iTimeRankingEndCoolTime, 3, 116, 142, 113, 16, 19},
    {"InfinityDungeon2Ranking", 0, Registered<Main::m_InfinityDungeon2RankingWindow>,
     &UserData::m_iInfinityRankingEndCoolTime, 4, 115, 141, 112, 15, 20},
};

class Ranked : public GameTest {
protected:
    void Open(auto* window) {
        window->OpenWindow();
        // Gives the list time to arrive from the server. Rows can be tapped only after that.
        Step(1);
    }
};

class EveryRankedMode : public Ranked, public testing::WithParamInterface<Mode> {
protected:
    const Mode& m_Mode = GetParam();

    // For PvP, Own("Window.ClickEasy") is "PvPWindow.ClickEasy".
    std::string Own(std::string_view member) const { return m_Mode.name + std::string(member); }
    double& CoolTimeEnd() const { return User().*m_Mode.coolTimeEnd; }

    // Goes as far as the button that starts the fight, against rank 3 on a ladder, and gives that button.
    std::string PrepareEntry() {
        if (m_Mode.fighters == 0) return Own("Window.ClickStartInfinityDungeon");
        // Rows count from 0, so row 2 holds rank 3.
        Tap(Own("RankingSlot.ClickAttackBtn"), 2);
        // Fighters are picked on the first call in a test only, since the game keeps the choice
        // for the next fight. For two fighters, slots 4 and 3 are tapped.
        if (!std::exchange(m_HasPicked, true)) {
            for (int pick = 0; pick < m_Mode.fighters; ++pick) Tap(Own(Format("StartWindow.ClickSlot{0}", 4 - pick)));
        }
        return Own("StartWindow.ClickStartBtn");
    }

    // Decides the fight without playing it out.
    void FinishWithAReport() {
        StageManager& stage = *Main::m_StageManager;
        // A ladder needs one win for each fighter of the enemy's party, a dungeon a single end.
        // The wait for a running fight with time on its clock keeps one end from being counted
        // twice.
        for (int beaten = 0; beaten < std::max(1, m_Mode.fighters); ++beaten) {
            StepUntil([&] { return stage.IsPlaying() && stage.m_PlayTime > 0; });
            // The RankingBoss2 dungeon is reported when the party falls, the other modes when they
            // are won.
            stage.SetState(stage.m_StageType == StageType::RankingBoss2 ? STAGESTATE::GAMEOVER : STAGESTATE::SUCCESS);
        }
        Do("wait RankingRewardWindow.m_MainPanel");
    }

private:
    bool m_HasPicked = false;
};

INSTANTIATE_TEST_SUITE_P(, EveryRankedMode, testing::ValuesIn(Modes), testing::PrintToStringParamName());

TEST_P(EveryRankedMode, EntryIsRefusedWhileRestingAndThenWithoutATicket) {
    Open(m_Mode.window());
    const std::string start = PrepareEntry();
    // With no ticket left, both refusals would apply. The first message shows that the rest is
    // checked before the ticket.
    User().AddItem(m_Mode.ticket, -Held(m_Mode.ticket));

    CoolTimeEnd() = Main::m_ServerTime + 10;
    Tap(start);
    EXPECT_EQ(TakeNotice(), Message(224));

    // Less than a whole second does not count.
    const double end = CoolTimeEnd() = Main::m_ServerTime + 0.9;
    Tap(start);
    EXPECT_EQ(TakeNotice(), Message(221, Tables().Find_ITM_Table(m_Mode.ticket)->ItemName.Get()));
    EXPECT_EQ(Held(m_Mode.ticket), 0);
    EXPECT_EQ(CoolTimeEnd(), end);
    EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::NONE);
}

TEST_P(EveryRankedMode, LeadsFromTicketToRewardInBothLeagues) {
    QuestTable& quest = *Tables().m_QST.begin();
    // The first quest is replaced by a taken one of this mode's type. It asks for 9, so the two
    // fights below count but do not fulfil it.
    quest = {.QuestType = m_Mode.quest, .m_NeedItems = {.m_Cnt = 9}, .m_QuestState = QuestState::Taken};
    const int tickets = Held(m_Mode.ticket);

    for (const auto& [tab, box] :
         {std::pair{"Window.ClickNormal", m_Mode.normalBox}, {"Window.ClickEasy", m_Mode.easyBox}}) {
        SCOPED_TRACE(tab);
        const int boxes = Held(box);
        // The first league's fight has started a rest that the second league shares.
        CoolTimeEnd() = 0;
        Open(m_Mode.window());
        Tap(Own(tab));
        Step(1);
        Tap(PrepareEntry());
        EXPECT_FALSE(m_Mode.window()->m_isVisible);
        EXPECT_EQ(static_cast<int>(Main::m_StageManager->m_StageType), m_Mode.stageType);
        EXPECT_NEAR(CoolTimeEnd(), Main::m_ServerTime + 1800, 1);

        // Time passes between entry and result. A rest still counted from the entry would be down
        // to about 1700 seconds after the fight, so the second check of 1800 shows that it starts
        // again at the end.
        Do("clock 100");
        FinishWithAReport();
        // Rank 3 on a ladder pays 140, the first place in a dungeon 200.
        EXPECT_EQ(Held(box) - boxes, m_Mode.fighters > 0 ? 140 : 200);
        EXPECT_EQ(TextOf("RankingRewardWindow.m_TitleLabel"), m_Mode.fighters > 0 ? Message(226, 3) : Message(225, 1));
        EXPECT_NEAR(CoolTimeEnd(), Main::m_ServerTime + 1800, 1);

        Tap("RankingRewardWindow.ClickCloseBtn");
        StepUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::NONE; });
        if (m_Mode.fighters > 0) {
            EXPECT_FALSE(IsShowing(Own("WinWindow.m_MainPanel")));
        }

        Open(m_Mode.window());
        // The rows of a ladder are called PvPRankingSlot, those of a dungeon
        // InfinityDungeonRankingSlot, whose mode name already ends in "Ranking".
        const std::string row = Own(m_Mode.fighters > 0 ? "RankingSlot" : "Slot");
        // The player has taken over the place he attacked, rank 3 in row 2. In the dungeon he is
        // first.
        EXPECT_EQ(TextOf(row + ".m_UserNameLabel", m_Mode.fighters > 0 ? 2 : 0), User().m_NickName);
        m_Mode.window()->CloseWindow();
    }
    EXPECT_EQ(Held(m_Mode.ticket), tickets - 2);
    EXPECT_EQ(quest.m_CurQuestValue, 2);
    EXPECT_EQ(Tables().Find_ACV_Table(m_Mode.achievement)->m_CurACVValue, 2);
}

TEST_F(Ranked, TheCoolDownCountsDownAndCostsJewelsToReset) {
    // One hour, two minutes and 6.5 seconds. Opening takes a second, which leaves 5.5 and shows 5;
    // the half keeps the label away from the change between two seconds.
    User().m_iPvPEndCoolTime = Main::m_ServerTime + 3726.5;
    User().SetJewel(499);
    Open(Main::m_PvPWindow);
    EXPECT_EQ(TextOf("PvPWindow.m_CoolTimeLabel"), Message(223, 1, 2, 5));

    Tap("PvPWindow.ClickCoolTimeResetBtn");
    EXPECT_EQ(TakeNotice(), Message(105));
    EXPECT_EQ(User().m_HaveJewel, 499);
    Tap("PvPRankingSlot.ClickAttackBtn");
    EXPECT_EQ(TakeNotice(), Message(224));

    User().SetJewel(500);
    // The rest runs out during the step, but the button can still be pressed. The full price of
    // 500 must not be taken for nothing.
    User().m_iPvPEndCoolTime = Main::m_ServerTime + 0.5;
    Step(1);
    EXPECT_EQ(TextOf("PvPWindow.m_CoolTimeLabel"), Message(223, 0, 0, 0));
    Tap("PvPWindow.ClickCoolTimeResetBtn");
    EXPECT_EQ(User().m_HaveJewel, 500) << "nothing left to reset";

    User().m_iPvPEndCoolTime = Main::m_ServerTime + 3600;
    // Called directly, since no frame has run since the new rest was set. That is also why the
    // server time can be compared exactly below, and why the label must be cleared by the reset
    // itself.
    Main::m_PvPWindow->ClickCoolTimeResetBtn();
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(User().m_iPvPEndCoolTime, Main::m_ServerTime - 10);
    EXPECT_EQ(TextOf("PvPWindow.m_CoolTimeLabel"), "");
    EXPECT_FALSE(IsShowing("PvPWindow.m_CoolResetBtn"));
}

// The slowest countdown is refreshed once a second, and what it showed at the last opening may be long past.
TEST_F(Ranked, AReopenedLadderShowsTheRestAsItIsNow) {
    Tournament3Window& ladder = *Main::m_Tournament3Window;
    for (const auto& [rest, label, isResettable] :
         {std::tuple{600.0, Message(223, 0, 10, 0), true}, {-10.0, std::string(), false}}) {
        Open(&ladder);
        // Closing after half a second and changing the rest while the window is shut leaves an
        // outdated label behind. No step follows the opening, so the right text must come from
        // OpenWindow() itself.
        Step(0.5);
        ladder.CloseWindow();
        Step(1);
        User().m_iTournament3EndCoolTime = Main::m_ServerTime + rest;
        ladder.OpenWindow();
        EXPECT_EQ(TextOf("Tournament3Window.m_CoolTimeLabel"), label) << rest;
        EXPECT_EQ(IsShowing("Tournament3Window.m_CoolResetBtn"), isResettable) << rest;
        ladder.CloseWindow();
    }
}

TEST_F(Ranked, TheEasyLeagueIsClosedToAStrongCharacter) {
    Open(Main::m_Tournament2Window);
    // One character above 10 is enough to close the league, even though the other three are at the
    // limit. Lowering that one to 10 opens it.
    User().m_AddMaxLevel = {10, 10, 11, 10};
    Tap("Tournament2Window.ClickEasy");
    EXPECT_EQ(TakeNotice(), Message(297));
    EXPECT_EQ(TextOf("Tournament2Window.m_LeagueTextLabel"), Message(294));
    // The tap would have moved the tab, so it has to be set back to the normal league.
    EXPECT_TRUE(Inspector::FieldOf(*Main::m_Tournament2Window, "m_LeagueTabs[0]")->Get<Toggle>()->IsOn());

    User().m_AddMaxLevel[2] = 10;
    Tap("Tournament2Window.ClickEasy");
    EXPECT_EQ(TextOf("Tournament2Window.m_LeagueTextLabel"), Message(295));
}

TEST_F(Ranked, ARefreshIsAcceptedOnceInTwoSeconds) {
    Open(Main::m_PvPWindow);
    // The second tap comes 0.5 seconds after the first and is ignored. The third comes 2.2 seconds
    // after the first but only 1.7 after the second, so it is accepted only if an ignored tap does
    // not start the wait anew.
    for (const auto& [pause, rows] : {std::pair{2.0, 25}, {0.0, 0}, {1.2, 25}}) {
        Step(pause);
        // Empties the list first. Rows seen afterwards can only come from a refresh that was
        // accepted.
        Reply("pvpranking?1&");
        Tap("PvPWindow.ClickListReflash");
        Step(0.5);
        EXPECT_EQ(RowsOf(*Main::m_PvPWindow), rows) << pause;
    }
}

TEST_F(Ranked, ALadderShowsOnlyTheSoundRecordsOfItsLastReply) {
    Open(Main::m_PvPWindow);
    Reply("pvpranking?1&" + Records(30, "id{0}`Name`1`"));
    EXPECT_EQ(RowsOf(*Main::m_PvPWindow), 25);

    // Ranks 0 and 26 lie outside the ladder and one record lacks its rank, so these are dropped.
    // The player's own and the one at rank 25 stay, the latter despite its extra field.
    Reply(Format("pvpranking?1&{0}`Me`1`&a`Zero`0`&b`Short&c`Beyond`26`&d`Last`25`junk&", User().m_ID));
    // A failed reply gives a notice but leaves the rows of the last good one.
    Reply("pvpranking?0&");
    EXPECT_EQ(TakeNotice(), "");
    EXPECT_EQ(RowsOf(*Main::m_PvPWindow), 2);
    EXPECT_EQ(TextOf("PvPRankingSlot.m_RewardCntLabel", 0), "150");
    EXPECT_EQ(TextOf("PvPRankingSlot.m_RewardCntLabel", 1), "30");
    EXPECT_TRUE(Main::m_PvPWindow->isExistMe());

    // With a rest running, the message still says that this row is the player's own, so that check
    // comes first.
    User().m_iPvPEndCoolTime = Main::m_ServerTime + 100;
    Tap("PvPRankingSlot.ClickAttackBtn");
    EXPECT_EQ(TakeNotice(), Message(235));
}

TEST_F(Ranked, ADuelNeedsAFighterAndWritesOnlyTheFirstPlaceOfTheOrder) {
    User().m_PvPSpawnIndex = {3, 2, 1, 0};
    Open(Main::m_PvPWindow);
    Tap("PvPRankingSlot.ClickAttackBtn", 1);
    // The rest is set only after the start window is open. The missing fighter is told before it.
    User().m_iPvPEndCoolTime = Main::m_ServerTime + 100;
    Tap("PvPStartWindow.ClickStartBtn");
    EXPECT_EQ(TakeNotice(), Message(218));

    User().m_iPvPEndCoolTime = 0;
    // The second pick takes the place of the first, as a duel has one fighter. Slot 3 is index 2,
    // and the other three places of the order keep their values, even though 2 now occurs twice.
    Do("tap PvPStartWindow.ClickSlot1\ntap PvPStartWindow.ClickSlot3\ntap PvPStartWindow.ClickStartBtn");
    EXPECT_THAT(User().m_PvPSpawnIndex, ElementsAre(2, 2, 1, 0));
    EXPECT_EQ(Main::m_EnemyStat->m_PvPData.m_UserNickName, TextOf("PvPStartWindow.m_EnemyNameLabel"));
}

TEST_F(Ranked, ATeamIsPickedInOrderUpToItsSize) {
    const auto press = [this](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) Tap(Format("Tournament3StartWindow.{0}", button));
    };
    Open(Main::m_Tournament3Window);
    Tap("Tournament3RankingSlot.ClickAttackBtn");
    press({"ClickSlot1", "ClickSlot2", "ClickStartBtn"});
    EXPECT_EQ(TakeNotice(), Message(218));
    // A fighter already picked cannot be picked again; his button is gone.
    EXPECT_FALSE(IsShowing("Tournament3StartWindow.m_CharBtns[1]"));

    press({"CloseResetBtn", "ClickSlot4", "ClickSlot2", "ClickSlot1"});
    EXPECT_TRUE(Try("tap Tournament3StartWindow.ClickSlot3").error) << "the team is full";
    EXPECT_EQ(Try("get Tournament3StartWindow.m_SelectedCharList[0]").sprite, "ui_main_chr1");
    EXPECT_FALSE(IsShowing("Tournament3StartWindow.m_SelectedCharList[3]"));
    press({"ClickStartBtn"});
    // Slots 4, 2 and 1 become 3, 1 and 0 in the order of the taps. The place that a team of three
    // does not use is -1.
    EXPECT_THAT(User().m_PvPSpawnIndex, ElementsAre(3, 1, 0, -1));
}

TEST_F(Ranked, EachRecordOfAnAcceptedWinPaysAndOnlyTheFirstIsShown) {
    // Opened directly, without a server's list. The 140 given here is what each record of the won
    // fight pays below.
    Main::m_PvPStartWindow->OpenWindow({}, "Rival", 3, 140, 3);
    // A code other than 1 pays nothing even with a record, and neither does a success without one.
    for (const char* unpaid : {"winpvp?2&x&", "winpvp?0&x&", "winpvp?1&"}) Reply(unpaid);
    EXPECT_EQ(Held(137), 0);
    EXPECT_EQ(User().m_iPvPEndCoolTime, 0);
    EXPECT_FALSE(Main::m_RankingRewardWindow->m_isVisible);

    Reply("winpvp?1&x&y&");
    Reply("endinfinitydungeon?1&id`2`50&");
    // Two records pay 140 each. The dungeon's reply for rank 2 adds 170 of its own box, but the
    // window goes on showing the first reward.
    EXPECT_EQ(Held(137), 280);
    EXPECT_EQ(Held(142), 170);
    EXPECT_EQ(TextOf("RankingRewardWindow.m_RewardCntLabel"), "Grand Duel Box : 140");
}

// The reply to a win may come only once the player is back at the window and has chosen its other league.
TEST_F(Ranked, AWinIsReportedAndPaidInTheLeagueItWasFoughtIn) {
    const int boxes = Held(Item::PvPBox);
    Open(Main::m_PvPWindow);
    Do("tap PvPWindow.ClickEasy\nstep 1\ntap PvPRankingSlot.ClickAttackBtn 2\ntap PvPStartWindow.ClickSlot1");
    Tap("PvPStartWindow.ClickStartBtn");
    StepUntil([] { return Main::m_StageManager->IsPlaying(); });
    // Leaves the fight without a result, so the only win is the reply given by hand further down.
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
    Do("wait LobbyWindow.m_MainPanel\ntap LobbyWindow.ClickPvP\ntap PvPWindow.ClickNormal\nstep 1");

    Reply("winpvp?1&x&");
    // The box is the easy league's, although the window now stands on the normal one. The league
    // must therefore be remembered from the start of the fight.
    EXPECT_EQ(Held(Item::PvPBox), boxes + 140);
    EXPECT_EQ(Held(Item::NormalLeaguePvPBox), 0);
    EXPECT_EQ(TextOf("RankingRewardWindow.m_RewardCntLabel"), "Duel Box : 140");
}

TEST(DungeonReward, FollowsTheRankAndIsLowestOutsideTheTable) {
    // Ranks 0 and 1 pay the same, and past 10, as for a negative rank, it stays at 5.
    const std::pair<int, int> rewards[] = {{0, 200}, {1, 200}, {2, 170}, {3, 120},
                                           {10, 25}, {11, 5},  {500, 5}, {-1, 5}};
    for (const auto& [rank, count] : rewards) EXPECT_EQ(GetRewardCnt(rank), count) << rank;
}

TEST_F(Ranked, ARewardThatArrivesInTheTownClosesWithoutLeavingAgain) {
    Main::m_PvPStartWindow->OpenWindow({}, "Rival", 3, 140, 3);
    Reply("winpvp?1&x&");
    // No fight is being left here. Closing the reward must therefore start neither the loading
    // screen nor a change of the stage's state.
    ASSERT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::NONE);
    Tap("RankingRewardWindow.ClickCloseBtn");
    Step(0.1);
    EXPECT_FALSE(Main::m_RankingRewardWindow->m_isVisible);
    EXPECT_FALSE(Main::m_LoadingWindow->m_isVisible);
    EXPECT_EQ(Main::m_StageManager->m_StageState, STAGESTATE::NONE);
}

TEST_F(Ranked, ARewardThatArrivesInAnotherFightClosesWithoutEndingIt) {
    for (StageTable& floor : Tables().m_SST) floor.Talk = {};
    Main::m_PvPStartWindow->OpenWindow({}, "Rival", 3, 140, 3);
    Main::m_StageManager->EnterStage(StageType::Normal);
    StepUntil([] { return Main::m_StageManager->IsPlaying(); });
    // One reply of a ladder and one of a dungeon, both from fights that ended earlier. The stage
    // now being played must go on after each is closed.
    for (const char* reply : {"winpvp?1&x&", "endinfinitydungeon?1&id`2`50&"}) {
        Reply(reply);
        Tap("RankingRewardWindow.ClickCloseBtn");
        Step(1);
        EXPECT_FALSE(Main::m_RankingRewardWindow->m_isVisible) << reply;
        EXPECT_TRUE(Main::m_StageWindow->m_isVisible) << reply;
    }
    EXPECT_EQ(Held(137), 140);
    EXPECT_EQ(Held(142), 170);
}

TEST_F(Ranked, ADungeonListsScoresByPositionAboveThePlayersOwn) {
    InfinityDungeonRankingWindow& timeAttack = *Main::m_InfinityDungeonRankingWindow;
    Open(&timeAttack);
    // The first record is the player's own and the others form the list. All 40 are kept, where a
    // ladder would stop at 25.
    Reply("infinitydungeonranking?1&0`0&" + Records(40, "id`Name`{0}"));
    EXPECT_EQ(RowsOf(timeAttack), 40);
    Reply("infinitydungeonranking?1&0`0&a`A`65.4321&b`B`3661&");
    // 65.4321 seconds become 1:05.432. Row 2 is the player's own line beneath the two listed; with
    // no record of his own, its rank and time stay empty.
    for (const auto& [row, rank, time] : {std::tuple{0, "1", "1:05.432"}, {1, "2", "1:01.000"}, {2, "", ""}}) {
        EXPECT_EQ(TextOf("InfinityDungeonRankingSlot.m_RankingLabel", row), rank);
        EXPECT_EQ(TextOf("InfinityDungeonRankingSlot.m_ClearTimeLabel", row), time);
    }

    timeAttack.ClickYesterdayRanking();
    timeAttack.CloseWindow();
    Open(&timeAttack);
    EXPECT_EQ(RowsOf(timeAttack), 2);
    Do("tap InfinityDungeonRankingWindow.ClickTodayRanking\nstep 0.5\nkey back");
    EXPECT_EQ(RowsOf(timeAttack), 0);

    Open(Main::m_InfinityDungeon2RankingWindow);
    // The score does not fit into 32 bits. Rank 12 lies beyond the reward table and so brings 5.
    Reply("infinitydungeon2ranking?1&5000001234567`12&");
    EXPECT_EQ(TextOf("InfinityDungeon2RankingSlot.m_PointLabel"), "5,000,001,234,567");
    EXPECT_EQ(TextOf("InfinityDungeon2RankingSlot.m_RewardCntLabel"), "5");
}

TEST_F(Ranked, TheStageRankingShowsUpTo25Climbers) {
    User().m_MaxClearStageIndex = 17;
    // The ranking comes from the server, so the new stage has to be saved before the window asks
    // for it.
    User().SaveData();
    Open(Main::m_StageRankingWindow);
    EXPECT_EQ(TextOf("StageRankingSlot.m_UserNameLabel"), User().m_NickName);
    EXPECT_EQ(TextOf("StageRankingSlot.m_PointLabel"), "17");

    for (const auto& [records, rows] : {std::pair{30, 25}, {0, 0}, {3, 3}}) {
        Reply("getstageranking?1&" + Records(records, "id`Name`{0}"));
        EXPECT_EQ(RowsOf(*Main::m_StageRankingWindow), rows);
    }
    // The third climber's reward. Here the rank follows from the position, as the records carry
    // none.
    EXPECT_EQ(TextOf("StageRankingSlot.m_RewardCntLabel", 2), "140");
}

}  // namespace

// A league's ladder is not the other's: its places, opponents and rewards are gone with a switch, and a failed fetch
// leaves nobody of the other league to fight.
TEST_F(Ranked, ASwitchOfLeagueDropsTheOtherLeaguesLadder) {
    Open(Main::m_PvPWindow);
    Reply("pvpranking?1&" + Records(3, "id{0}`Name{0}`{0}`"));
    // No step follows either click, so no new list can have arrived. What is seen is what the
    // click itself did with the rows: the same league keeps them, the other drops them.
    Main::m_PvPWindow->ClickNormal();
    ASSERT_EQ(RowsOf(*Main::m_PvPWindow), 3) << "the same league's places stay while they are fetched again";
    Main::m_PvPWindow->ClickEasy();
    EXPECT_EQ(RowsOf(*Main::m_PvPWindow), 0);
    EXPECT_TRUE(Try("tap PvPRankingSlot.ClickAttackBtn").error);
}
