/*
 * Tests the opening of prize boxes, from the draw itself to the windows that show its results.
 * Some tests call DrawPrizes directly, to check odds and credits. The others put a box into
 * RefineWindow with ShowBox and tap its buttons as a player would. SetPrizes replaces the prize
 * list, so each test decides what can be won. Held boxes and grades live in the item table rows,
 * which the tests write to through Row.
 */
#include "growth/ProgressProbes.h"
#include "growth/items/BoxDraw.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/RefineWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

constexpr int AnyBox = GotchaTable::AnyBox;
// The item slots that show behind the bag, and come first in reading order.
constexpr int StatusBarItems = 5;

class Boxes : public GameTest {
protected:
    // The row also carries the held count and the grade, so writing to it changes the player's
    // stock. The item must exist, as the pointer is not checked.
    static ItemTable& Row(int item) { return *Tables().Find_ITM_Table(item); }
    static const std::vector<GotchaResultTable>& Lines() { return Main::m_RefineWindow->m_RefineResultList; }

    // The default of one in 1 is a sure win. Three wins of 7 give the 21 that the tests expect for
    // points and jewels.
    static GotchaTable Prize(int type, int oneIn = 1, int box = AnyBox) {
        return {.m_DropBoxIndex = box, .m_Percent = oneIn, .m_Type = type, .m_TypeIndex = 1, .m_RewardCnt = 7};
    }

    // Takes the place of the shipped prizes. List the rarest first.
    void SetPrizes(std::vector<GotchaTable> prizes) {
        // The table list keeps pointers into m_Prizes, so the vector must be in place before its
        // addresses are taken and must not grow afterwards.
        m_Prizes = std::move(prizes);
        Tables().m_GotchaList.clear();
        for (GotchaTable& prize : m_Prizes) Tables().m_GotchaList.push_back(&prize);
    }

    void ShowBox(int box, int held) {
        // The window works out how many to open when it opens, so it is closed first and the stock
        // is set in between.
        Main::m_RefineWindow->CloseWindow();
        Row(box).m_CurCnt = held;
        Main::m_RefineWindow->OpenWindow(&Row(box));
    }

    std::string ToOpen() { return TextOf("RefineWindow.m_UseKryptonItemCntLabel"); }

    std::vector<GotchaTable> m_Prizes;
};

TEST_F(Boxes, TheGradeShortensTheOddsAndTheFirstWinnerEndsTheDraw) {
    const struct {
        int grade, oneIn, rareWins, tolerance;
    } cases[] = {{0, 100, 200, 50}, {10, 100, 400, 70}, {5, 4, 10'000, 250}, {1, 2, 20'000, 0}};
    // One in 100 wins about 200 of 20,000 draws, and grade 10 doubles that to 400. Grade 1 turns
    // one in 2 into a sure win, hence the tolerance of 0.
    for (const auto& one : cases) {
        SetPrizes({Prize(PrizeType::Jewels, one.oneIn), Prize(PrizeType::RunePoints), Prize(PrizeType::Weapon)});
        Row(Item::DailyBox).m_iGrade = one.grade;
        const auto lines = DrawPrizes(Row(Item::DailyBox), 20'000);
        EXPECT_EQ(lines.front().m_GotchaTable, &m_Prizes[0]);
        EXPECT_NEAR(lines.front().m_RefineCollapseCnt, one.rareWins, one.tolerance) << "grade " << one.grade;
    }
    // The sure rune points end each draw that the jewels do not win, so the weapon after them is
    // never reached.
    EXPECT_THAT(User().m_WeaponInven, testing::IsEmpty());
}

TEST_F(Boxes, EachKindOfPrizeIsCreditedAndCounted) {
    const struct {
        int type;
        int64_t (*owned)();
        int gain, achievement, achieved;
    } cases[] = {
        {PrizeType::RunePoints, [] { return User().m_RunePoint; }, 21, Achievement::RunePointPrizes, 3},
        {PrizeType::Jewels, [] { return User().m_HaveJewel; }, 21, Achievement::JewelsFromBoxes, 21},
        {PrizeType::WeaponPoints, [] { return User().m_WeaponPoint; }, 21, Achievement::WeaponPointPrizes, 3},
        {PrizeType::Weapon, [] { return std::ssize(User().m_WeaponInven); }, 3, Achievement::WeaponsFromBoxes, 3},
        {PrizeType::Equip, [] { return std::ssize(User().m_EquipInven); }, 3, Achievement::EquipFromBoxes, 3},
        {PrizeType::PetCard, []() -> int64_t { return Tables().Find_PET_Table(1)->m_HaveCardCnt; }, 3,
         Achievement::PetCardsFromBoxes, 3},
        {PrizeType::Item, []() -> int64_t { return Held(1); }, 3, Achievement::WavesWon, 0},
    };
    // Points and jewels are credited by the reward count, 3 * 7 = 21, while weapons, equipment,
    // cards and items come one for each win. The jewel achievement adds up the amount, the other
    // box achievements count wins. For items the row names an achievement that must stay at 0.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.type);
        SetPrizes({Prize(one.type)});
        const int64_t before = one.owned();
        // Three wins of the same prize are gathered into one line.
        EXPECT_EQ(DrawPrizes(Row(Item::DailyBox), 3).size(), 1u);
        EXPECT_EQ(one.owned() - before, one.gain);
        EXPECT_EQ(Achieved(one.achievement), one.achieved);
    }
    EXPECT_EQ(TextOf("RunePointWindow.m_PointLabel"), "21");
}

TEST_F(Boxes, AngelBoxesKeepToTheirOwnPrizesAndListEachAngelByQuality) {
    SetPrizes({Prize(PrizeType::Angel, 1, Item::AngelBox), Prize(PrizeType::Equip, 1, Item::PvPBox),
               Prize(PrizeType::Weapon)});
    // The first two prizes are sure wins but belong to other boxes, so the draw passes over them.
    EXPECT_EQ(DrawPrizes(Row(Item::DailyBox), 1).at(0).m_GotchaTable, &m_Prizes[2]);

    // The weapon comes first and is a sure win for any box, yet an angel box skips it and gives 20
    // angels. They are not gathered into one line, since each has its own quality.
    SetPrizes({Prize(PrizeType::Weapon), Prize(PrizeType::Angel, 1, Item::AngelBox)});
    ShowBox(Item::AngelBox, 20);
    Do("tap RefineWindow.ClickRefineBtn\nstep 2");
    ASSERT_EQ(Lines().size(), 20u);
    EXPECT_EQ(User().m_AngelInven.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(Lines(), std::greater(), &GotchaResultTable::m_PetPercent));
    EXPECT_EQ(TextOf("RefineResultSlot.m_ItemCntLabel"), Format("{0}%", Lines().front().m_PetPercent));
}

TEST_F(Boxes, TheCountFollowsTheStockTheLimitAndTheSlider) {
    ShowBox(Item::DailyBox, 1500);
    // One opening takes at most 1000 boxes, whatever the stock.
    EXPECT_EQ(ToOpen(), "1000");
    Slider& slider = *Inspector::FieldOf(*Main::m_RefineWindow, "m_KryptonCntSlider")->Get<Slider>();
    for (const int step : {0, 1, 500, 998, 999}) {
        slider.SetValue(static_cast<float>(step) / 999);
        // The slider runs from 0 to 1 over 999 steps, so step 0 means 1 box and step 999 means
        // 1000. Steps 998 and 999 must stay apart after rounding.
        EXPECT_EQ(ToOpen(), ToText(step + 1));
    }
    Tap("RefineWindow.Click10");
    EXPECT_EQ(ToOpen(), "10");

    ShowBox(Item::DailyBox, 37);
    // The 10 chosen before is kept for the next box. Tapping 100 then gives 37, as the stock is
    // the limit.
    EXPECT_EQ(ToOpen(), "10");
    Tap("RefineWindow.Click100");
    EXPECT_EQ(ToOpen(), "37");

    ShowBox(Item::DailyBox, 1);
    EXPECT_EQ(ToOpen(), "1");
    EXPECT_FALSE(IsShowing("RefineWindow.m_KryptonCntSlider"));
    Do("tap RefineWindow.ClickRefineBtn\nstep 1\ntap RefineResultWindow.CloseWindow\nstep 1");
    EXPECT_EQ(ToOpen(), "0");
    // With nothing left to open the button cannot be tapped, and Tap reports that by throwing.
    EXPECT_THROW(Tap("RefineWindow.ClickRefineBtn"), std::exception);
}

TEST_F(Boxes, TheTownBoxCostsJewelsAndIsSpentEvenWhenEmpty) {
    SetPrizes({});
    User().SetJewel(49);
    ShowBox(Item::TownBox, 5);
    Tap("RefineWindow.ClickRefineBtn");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NotEnoughJewels));
    // One jewel short, the opening is refused before any box is spent.
    EXPECT_EQ(Held(Item::TownBox), 5);

    User().SetJewel(50);
    // Exactly 50 is enough for the five boxes. They are used up although the empty list gives no
    // prize.
    Tap("RefineWindow.ClickRefineBtn");
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(Held(Item::TownBox), 0);
}

TEST_F(Boxes, AnOpeningCountsOnceForAQuestAndIsSavedAtOnce) {
    const int& quest = TakeQuest(QuestType::OpenBox);
    SetPrizes({Prize(PrizeType::Weapon)});
    ShowBox(Item::DailyBox, 1002);
    Do("tap RefineWindow.ClickRefineBtn\nstep 2");
    // The quest counts the tap, not the 1000 boxes it opened.
    EXPECT_EQ(quest, 1);
    EXPECT_EQ(TextOf("RefineResultSlot.m_RefineCntLabel"), "x1000");

    // Nothing asks for a save between the opening and the kill, so what is found after the launch
    // was saved by the opening itself.
    Kill();
    Launch();
    EXPECT_EQ(Held(Item::DailyBox), 2);
    EXPECT_EQ(User().m_WeaponInven.size(), 1000u);
}

TEST_F(Boxes, ItemsAndPrizesLeadToTheirWindows) {
    // With the bag emptied, the one item given below takes the first slot after those of the
    // status bar. Its count goes back to 0 after each turn so that the next item gets the same
    // slot.
    for (ItemTable& item : Tables().m_ITM) item.m_CurCnt = 0;
    const std::pair<int, std::string> items[] = {
        {Item::WeaponStone, "ItemInfoWindow"},
        {Item::DailyBox, "RefineWindow"},
    };
    Main::m_ItemInvenWindow->OpenWindow();
    for (const auto& [item, window] : items) {
        Row(item).m_CurCnt = 1;
        Main::m_ItemInvenWindow->UpdateWindow();
        // The tap on CloseWindow is the check here, as it names the window that should have
        // opened.
        Do(Format("step 1\ntap ItemListSlot.ClickBtn {0}\nstep 1\ntap {1}.CloseWindow", StatusBarItems, window));
        Row(item).m_CurCnt = 0;
    }

    const std::pair<int, std::string> prizes[] = {
        {PrizeType::Jewels, "ItemInfoWindow"},  {PrizeType::Item, "ItemInfoWindow"},
        {PrizeType::PetCard, "PetInfo2Window"}, {PrizeType::Weapon, "WeaponInfoWindow"},
        {PrizeType::Equip, "EquipInfoWindow"},
    };
    for (const auto& [type, window] : prizes) {
        SetPrizes({Prize(type)});
        ShowBox(Item::DailyBox, 1);
        Do("tap RefineWindow.ClickRefineBtn\nstep 1\ntap RefineResultSlot.ClickBtn\nstep 1");
        // Both windows are closed again, the details first and then the results, so that the next
        // box starts from a clear screen.
        Do(Format("tap {0}.CloseWindow\nstep 1\ntap RefineResultWindow.CloseWindow\nstep 1", window));
    }
}

}  // namespace
