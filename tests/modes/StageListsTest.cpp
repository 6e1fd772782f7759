/*
 * Walks through the lists of floors, bosses and stories and the windows that refill the box
 * counts. Each test sets the player's progress or items directly, taps through the lobby or an
 * item's icon, and compares the notices, marks and counters that follow. The refill test also
 * restarts the game to see what was saved.
 */
#include "battle/StageManager.h"
#include "growth/items/ItemListSlot.h"
#include "modes/stages/BossStageListWindow.h"
#include "support/GameTest.h"

namespace {

using StageLists = GameTest;

// Uses a slot of its own for the click, so no item list has to be open and the item need not be in
// view.
void TouchIcon(int item) {
    ItemListSlot icon;
    icon.m_pITM = Main::m_GameTableManager->Find_ITM_Table(item);
    icon.ClickBtn();
}

TEST_F(StageLists, FloorsAreMarkedAndOnlyReachedOnesCanBeChosen) {
    User().m_MaxClearStageIndex = 16;
    User().m_CurStageIndex = 18;
    User().m_CurSubStageIndex = 2;
    Do("tap LobbyWindow.ClickNormalStage\ntap NormalStageListWindow.ClickHard");

    const auto marks = [this](int row) {
        const std::string banner = Try(Format("get NormalStageListSlot.m_StageBg {0}", row)).sprite.value();
        return Format("{0}{1}{2}", banner, IsShowing("NormalStageListSlot.m_ClearStageObj", row) ? " cleared" : "",
                      IsShowing("NormalStageListSlot.m_CurStageObj", row) ? " current" : "");
    };
    // Row 1 turns out below to be floor index 16, so the rows stand for 15 to 18. With 16 as the
    // highest clear index, 15 is cleared, 16 is open and 17 is greyed out; 18 keeps its bright
    // banner as the current floor, yet choosing it is still refused.
    EXPECT_THAT((std::array{marks(0), marks(1), marks(2), marks(3)}),
                testing::ElementsAre("stage1 cleared", "stage2", "stage3_off", "stage4 current"));

    Tap("NormalStageListSlot.ClickBtn", 3);
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::FloorLocked));
    Do("tap NormalStageListSlot.ClickBtn 1\nwait MessageBoxManager.m_YesBtn\ntap MessageBoxManager.ClickYes");
    EXPECT_EQ(User().m_CurStageIndex, 16);
    EXPECT_EQ(User().m_CurSubStageIndex, 0);
    EXPECT_EQ(marks(1), "stage2 current");
}

TEST_F(StageLists, ASpecialBossTakesOneTicketWhichIsCheckedTwice) {
    Do("tap LobbyWindow.ClickBossStage\ntap BossStageListWindow.ClickBossKing\ntap BossStageListSlot.ClickBtn 1");
    EXPECT_EQ(TextOf("BossStageListWindow.m_LeftTicketCntLabel"), "Tickets: 5");
    EXPECT_EQ(User().m_CurBossStageIndex, 10);

    // The tickets vanish while the info window is already open, so the check made by the list has
    // passed and the one at the entrance must catch it.
    User().AddItem(Item::BossTicket, -5);
    Tap("BossStageInfoWindow.ClickEnter");
    EXPECT_EQ(TakeNotice(), "You have no Boss Ticket.");
    Do("tap BossStageInfoWindow.CloseWindow\ntap BossStageListSlot.ClickBtn 0");
    EXPECT_EQ(TakeNotice(), "You have no Boss Ticket.");

    User().AddItem(Item::BossTicket, 2);
    Do("tap BossStageListSlot.ClickBtn 0\ntap BossStageInfoWindow.ClickEnter\nwait StageWindow.m_MainPanel");
    // Two tickets were given and one is left: opening the info window costs nothing, entering
    // costs one.
    EXPECT_EQ(Held(Item::BossTicket), 1);
    EXPECT_EQ(Main::m_StageManager->m_StageType, StageType::SpecialBoss);
    EXPECT_FALSE(Main::m_BossStageListWindow->m_isVisible);
}

TEST_F(StageLists, AStoryCanBeReadOnceItsFloorIsReached) {
    Do("tap LobbyWindow.ClickStory\ntap StoryListSlot.ClickBtn 1");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::StoryLocked));
    EXPECT_FALSE(IsShowing("TalkWindowManager.m_MainPanel"));
    Do("tap StoryListSlot.ClickBtn 0\nwait TalkWindowManager.m_MainPanel");
}

TEST_F(StageLists, ARefillSetsItsOwnCountAndNeedsItsItem) {
    Tables().m_SHT.FindIf([](const ShopTable& offer) { return offer.Category == ShopCategory::Costume; })->m_BuyCnt = 1;
    User().m_LeftBoxCnt = 3;
    // The two counts start on either side of 550, which shows that a refill sets the number
    // instead of adding to it: 3 goes up to 550 and, further down, 900 comes down to it.
    User().m_LeftRaidBoxCnt = 900;
    TouchIcon(Item::BoxReset);
    Tap("ResetBoxWindow.ClickResetBox");
    EXPECT_EQ(User().m_LeftBoxCnt, 550);
    EXPECT_EQ(User().m_LeftRaidBoxCnt, 900);

    User().m_LeftBoxCnt = 3;
    TouchIcon(Item::BoxReset);
    Tap("ResetBoxWindow.ClickResetBox");
    EXPECT_EQ(TakeNotice(), "You have no Tower Hourglass.");
    Tap("ResetBoxWindow.CloseWindow");

    TouchIcon(Item::RaidBoxReset);
    // The second after the tap gives the game time to save before it is killed; the values below
    // are read from that save.
    Do("tap ResetRaidBoxWindow.ClickResetBox\nstep 1");
    Kill();
    Launch();
    EXPECT_EQ(User().m_LeftBoxCnt, 3);
    EXPECT_EQ(User().m_LeftRaidBoxCnt, 550);
    EXPECT_EQ(Held(Item::BoxReset), 0);
    EXPECT_EQ(Held(Item::RaidBoxReset), 0);
}

}  // namespace
