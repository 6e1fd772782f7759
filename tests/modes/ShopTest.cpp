/*
 * Plays through the shop's windows and checks what happens to the player's jewels, cards and
 * notices. The odds test calls the bare roll; the others use the Shop fixture, which clicks in the
 * windows and then reads the result back from the game's tables. Delayed work, such as the next
 * repeated draw, comes due as Step() moves time on, so the lengths of the steps matter as much as
 * their order.
 */
#include "modes/events/EventItemWindow.h"
#include "modes/shop/BlackMarketWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

TEST(DrawOdds, AreThoseThatTheShopShows) {
    constexpr int Draws = 1'000'000;
    Random::Seed(1);
    std::array<double, 5> percent{};
    // Each draw adds 0.0001 percent to the place of its grade. Place 0 is expected to stay empty,
    // and at() throws for a grade above 4.
    for (int draw = 0; draw < Draws; ++draw) percent.at(GotchaWindow::RollGrade()) += 100.0 / Draws;
    EXPECT_THAT(percent, testing::Pointwise(testing::DoubleNear(0.1), {0.0, 82.32, 9.15, 4.81, 3.72}));
}

class Shop : public GameTest {
protected:
    static int Cards() {
        int cards = 0;
        for (const PetTable& pet : Tables().m_PET) cards += pet.m_HaveCardCnt;
        return cards;
    }

    static int Draws() { return Tables().Find_ACV_Table(Achievement::PetCardDraws)->m_CurACVValue; }
    static int Grade() { return Main::m_GotchaWindow->m_iGetCardGrade; }
};

TEST_F(Shop, TheRepeatDrawsUntilTheJewelsRunOut) {
    const int cards = Cards();
    // The price is 200, so 799 pays for three draws and leaves 199, one jewel short of a fourth.
    User().SetJewel(799);
    Main::m_GotchaWindow->ClickGotcha();
    Tap("GotchaResultWindow.ClickAuto");
    EXPECT_EQ(Draws(), 2);
    Main::m_GotchaResultWindow->ClickGotcha();
    // The wait depends on the grade just drawn: at grade 1 this stops after 0.3 seconds, before
    // the next draw, and the 0.3 below carries it to 0.6, past it.
    Step(Grade() * 0.5 - 0.2);
    EXPECT_EQ(Draws(), 2);
    Step(0.3);
    EXPECT_EQ(Draws(), 3);
    Step(2);
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NotEnoughJewels));
    EXPECT_EQ(User().m_HaveJewel, 199);
    EXPECT_EQ(Cards(), cards + 3);

    // Jewels of just the price buy one more.
    User().SetJewel(GotchaWindow::Price);
    Main::m_GotchaWindow->ClickGotcha();
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(Cards(), cards + 4);
}

TEST_F(Shop, ThePendingDrawOutlivesTheToggleButNotTheWindow) {
    User().SetJewel(10'000);
    Main::m_GotchaWindow->ClickGotcha();
    // Taps 1 and 3 switch the repeat on and draw at once; taps 2 and 4 switch it off. The draw
    // still waiting then comes during the five seconds.
    for (int tap = 0; tap < 4; ++tap) Tap("GotchaResultWindow.ClickAuto");
    Step(5);
    EXPECT_EQ(Draws(), 4) << "the first, one for each switching on, and a single pending one";

    Do("tap GotchaResultWindow.ClickAuto\nkey back\nstep 5");
    EXPECT_EQ(Draws(), 5);
    EXPECT_FALSE(Main::m_GotchaResultWindow->IsRepeating());
}

TEST_F(Shop, APackageResultClosedAtOnceHasNoBurstLeftToShow) {
    Do("open EventShopResultWindow\ntap EventShopResultWindow.CloseWindow\nstep 1");
    Behaviour& result = *Inspector::ObjectsOf("EventShopResultWindow").front();
    EXPECT_FALSE(Inspector::FieldOf(result, "m_SummonEffect")->IsActive());
}

TEST_F(Shop, APackageResultReopenedAtOnceBurstsOnItsOwnTime) {
    Do("open EventShopResultWindow\ntap EventShopResultWindow.CloseWindow\nstep 0.2\nopen EventShopResultWindow");
    // It is now 0.35 seconds since the first opening but 0.15 since the second, so a timer left
    // over from the first would show here.
    Step(0.15);
    EXPECT_FALSE(IsShowing("EventShopResultWindow.m_SummonEffect")) << "the last opening's burst is not due";
    Step(0.3);
    EXPECT_TRUE(IsShowing("EventShopResultWindow.m_SummonEffect"));
}

TEST_F(Shop, OnlyARareDrawIsSavedAtOnce) {
    User().SetJewel(1'000'000);
    // The jewels pay for 5,000 draws and about one in twelve is of grade 3 or 4, so the loop ends
    // long before they run out.
    do Main::m_GotchaWindow->ClickGotcha();
    while (Grade() < 3);
    EXPECT_EQ(Tables().Find_PET_Table(Main::m_GotchaResultWindow->m_GotchaItemIndex)->m_iGrade, Grade());
    Step(1);
    const int saved = Cards();
    Main::m_GotchaWindow->ClickGotcha();
    // A second rare card would be saved too, and the count after the restart would no longer equal
    // the saved one.
    ASSERT_LT(Grade(), 3) << "choose another seed";
    Step(1);
    Kill();
    Launch();
    EXPECT_EQ(Cards(), saved);
}

TEST_F(Shop, TheBlackMarketSellsWhileTheJewelsLast) {
    const BlackMarketTable& offer = *Tables().m_BMK.Find(1);
    User().SetJewel(2 * offer.m_iNeedJewel);
    Main::m_BlackMarketWindow->OpenWindow();
    for (int tap = 0; tap < 3; ++tap) Tap("BlackMarketSlot.ClickBuyBtn", 1);
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::NotEnoughJewels));
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(Held(offer.m_iITMIndex), 2 * offer.m_iRewardCnt);
}

TEST_F(Shop, APackageThatNamesNoPetShowsNoCard) {
    ShopTable package = *Tables().m_SHT.FindIf([](auto& offer) { return offer.Category == ShopCategory::Package; });
    for (const int item : {Item::WeaponStone, Item::AngelStone}) {
        package.gettype = item;
        Main::m_EventItemWindow->OpenWindow(&package);
        EXPECT_EQ(IsShowing("EventItemWindow.m_GetPetSlot"), item == Item::WeaponStone);
        Main::m_EventItemWindow->CloseWindow();
    }
}

}  // namespace
