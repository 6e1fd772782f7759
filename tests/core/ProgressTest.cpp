/*
 * Checks how quests and achievements count, when they can be claimed and what they pay. The tests
 * write straight into rows of the live tables, then report progress through the static hooks or
 * press the buttons, and read the same rows back. Windows are opened after the rows are prepared,
 * so that they draw the prepared values.
 */
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "core/progress/QuestListWindow.h"
#include "support/GameTest.h"

namespace {

class Progress : public GameTest {
protected:
    // Rewrites quest row 0 in place and clears its progress, so that one case cannot leak into the
    // next. The reference points into the live table, which lets a caller see later counts through
    // it. In needs, the first number is the target a report must match or reach, the second the
    // amount that completes the quest.
    static QuestTable& MakeQuest(int type, int state, QuestTable_NeedItem needs) {
        QuestTable& quest = *Tables().m_QST.Find(0);
        quest.QuestType = type;
        quest.m_QuestState = state;
        quest.m_NeedItems = needs;
        quest.m_CurQuestValue = 0;
        return quest;
    }
    static int Counter(int achievement) { return Tables().Find_ACV_Table(achievement)->m_CurACVValue; }
};

TEST_F(Progress, EachHookCountsOnlyTheQuestsItShould) {
    using Quests = QuestListWindow;
    using namespace QuestType;
    using namespace QuestState;
    // The floor clear hook takes no argument and works from the player's current stage. Stage 4
    // therefore counts for the need {4, 1} and not for {5, 1}.
    User().m_CurStageIndex = 4;
    const struct {
        int type, state;
        QuestTable_NeedItem needs;
        // A plain function pointer takes both the static hooks themselves and the lambdas, as
        // these capture nothing.
        void (*report)();
        int afterThreeReports;
    } cases[] = {
        {SetRune, Taken, {0, 5}, [] { Quests::AddQuestCnt(SetRune, 2); }, 5},
        {SetRune, NotTaken, {0, 5}, [] { Quests::AddQuestCnt(SetRune, 2); }, 0},
        {SetEquip, Taken, {0, 5}, [] { Quests::AddQuestCnt(SetRune, 2); }, 0},
        {CharLevel, Taken, {10, 1}, [] { Quests::UpdateQuest(CharLevel, 10); }, 1},
        {CharLevel, Taken, {11, 1}, [] { Quests::UpdateQuest(CharLevel, 10); }, 0},
        {STAGECLEAR, Taken, {4, 1}, Quests::QuestProcee_FloorClear, 1},
        {STAGECLEAR, Taken, {5, 1}, Quests::QuestProcee_FloorClear, 0},
        {Kill_Boss, Taken, {4, 2}, [] { Quests::QuestProcee_BSTClear(4); }, 2},
        {Kill_Boss, Taken, {5, 2}, [] { Quests::QuestProcee_BSTClear(4); }, 0},
        {GETITEM, Taken, {0, 2, 1}, Quests::DropQuestItem, 2},
        {GETITEM, Taken, {0, 2, 1'000'000}, Quests::DropQuestItem, 0},
    };
    // Progress stops at the needed amount: three reports of 2 make 6 but are held at 5, and three
    // boss wins are held at 2. A quest that is not taken, is of another type or has another target
    // stays at 0. In the item cases, a third number of 1 drops on every report, while a million
    // makes a drop in three tries all but impossible.
    for (const auto& one : cases) {
        const QuestTable& quest = MakeQuest(one.type, one.state, one.needs);
        for (int i = 0; i < 3; ++i) one.report();
        EXPECT_EQ(quest.m_CurQuestValue, one.afterThreeReports) << "case " << &one - cases;
    }
}

TEST_F(Progress, AQuestIsClaimedAtItsGiverAndAJewelRewardOfMinusOnePaysNone) {
    // Both rounds use the same player and the same quest row, so the totals below carry over from
    // the first round to the second.
    for (const int jewels : {30, -1}) {
        QuestTable& quest = MakeQuest(QuestType::OpenBox, QuestState::NotTaken, {0, 1});
        quest.RewardRuby = jewels;
        // Opens the quest together with its giver, which is what makes the claim button available.
        const auto talk = [&] { Main::m_QuestInfoWindow->OpenWindow(Tables().Find_LNP_Table(0), &quest); };
        talk();
        Tap("QuestInfoWindow.ClickGetQuestBtn");
        QuestListWindow::AddQuestCnt(QuestType::OpenBox, 1);

        // The quest is complete by now, yet opened from the list it offers no claim, since no
        // giver is involved.
        Main::m_QuestListWindow->OpenWindow();
        Tap("QuestListSlot.ClickBtn");
        EXPECT_FALSE(IsShowing("QuestInfoWindow.m_GetQuestRewardBtnRoot"));
        EXPECT_EQ(IsShowing("QuestInfoWindow.m_RewardRubyRoot"), jewels > 0);
        // Closes the quest window and then the list behind it.
        Do("key back\nkey back");

        talk();
        Tap("QuestInfoWindow.ClickGetQuestRewardBtn");
        EXPECT_EQ(quest.m_QuestState, QuestState::Claimed);
        // The first round pays 30. In the second, -1 must neither pay nor be subtracted, which
        // would leave 29.
        EXPECT_EQ(User().m_HaveJewel, 30);
        EXPECT_EQ(Counter(Achievement::JewelsFromQuests), 30);

        talk();
        EXPECT_FALSE(IsShowing("QuestInfoWindow.m_GetQuestRewardBtnRoot")) << "a claimed quest pays once";
        Do("key back");
    }
    // The rune reward is paid in both rounds, so a jewel reward of -1 holds back nothing else.
    EXPECT_EQ(User().m_RunePoint, 2 * Tables().m_QST.Find(0)->RewardRunePiece);
}

TEST_F(Progress, AnAchievementPaysOneStepForEachClaim) {
    ACVTable& row = *Tables().Find_ACV_Table(0);
    row.m_Value = 10;
    row.m_Reward = 7;
    // UpdateACV keeps the highest value, so 12 after 35 changes nothing. The count for 9999, which
    // has no row, must be ignored.
    ACVWindow::UpdateACV(0, 35);
    ACVWindow::UpdateACV(0, 12);
    ACVWindow::AddACVCnt(9999, 1);

    Main::m_ACVWindow->OpenWindow();
    EXPECT_THAT(TextOf("ACVListSlot.m_MessageLabel"), testing::HasSubstr("(35/10)"));
    // A value of 35 covers three steps of 10, and the remaining 5 are too few for a fourth. That
    // pays 3 * 7 = 21 jewels, while the added amount shows the last claim alone.
    for (int claim = 0; claim < 3; ++claim) Tap("ACVListSlot.ClickGetRewardBtn");
    EXPECT_FALSE(IsShowing("ACVListSlot.m_GetRewardBtnObj"));
    EXPECT_EQ(Counter(Achievement::JewelsFromAchievements), 21);
    EXPECT_EQ(TextOf("JewelWindow.m_PointLabel"), "21");
    EXPECT_EQ(TextOf("JewelWindow.m_AddLabel"), "+7");
}

TEST_F(Progress, AClaimRedrawsTheRowOfTheJewelsThatAchievementsPay) {
    // Leaves two rows in the list, so that index 0 is the row that pays and index 1 the row that
    // counts the jewels paid.
    for (ACVTable& row : Tables().m_ACV) row.m_isShow = 0;
    ACVTable& paying = *Tables().Find_ACV_Table(0);
    ACVTable& counting = *Tables().Find_ACV_Table(Achievement::JewelsFromAchievements);
    for (ACVTable* row : {&paying, &counting}) {
        row->m_isShow = 1;
        row->m_Value = 10;
    }
    paying.m_Reward = 7;
    paying.m_CurACVValue = 10;
    counting.m_CurACVValue = 5;

    Main::m_ACVWindow->OpenWindow();
    ASSERT_FALSE(IsShowing("ACVListSlot.m_GetRewardBtnObj", 1));
    Tap("ACVListSlot.ClickGetRewardBtn", 0);
    // Claiming 7 jewels lifts the second row from 5 to 12, past its goal of 10. Its text and
    // button must follow while the window stays open.
    EXPECT_THAT(TextOf("ACVListSlot.m_MessageLabel", 1), testing::HasSubstr("(12/10)"));
    EXPECT_TRUE(IsShowing("ACVListSlot.m_GetRewardBtnObj", 1));
}

TEST_F(Progress, APlaytestIndexMeansTheSameRowForAButtonAsForAField) {
    // Makes the second row claimable and leaves the first one not. If buttons were numbered by
    // those showing, index 0 would hit this row; it must count rows instead, as it does for
    // fields.
    ACVWindow::AddACVCnt(Achievement::FloorBossesBeaten,
                         Tables().Find_ACV_Table(Achievement::FloorBossesBeaten)->m_Value);
    Main::m_ACVWindow->OpenWindow();
    ASSERT_TRUE(IsShowing("ACVListSlot.m_GetRewardBtnObj", 1));
    EXPECT_TRUE(Try("tap ACVListSlot.ClickGetRewardBtn 0").error) << "the first row has nothing to claim";
    Tap("ACVListSlot.ClickGetRewardBtn", 1);
    EXPECT_FALSE(IsShowing("ACVListSlot.m_GetRewardBtnObj", 1));
}

}  // namespace
