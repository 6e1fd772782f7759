/*
 * Checks the currency counters in two respects: the small label that announces a change and the
 * shortened form of a large balance. The first test changes the gold and samples the label's
 * height and opacity at chosen times; the second sets all the balances at once and reads the text
 * of each counter.
 */
#include "growth/CurrencyCounter.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

class Counters : public GameTest {
protected:
    static Label& Change() { return *Inspector::FieldOf(*Main::m_PointWindow, "m_AddLabel")->Get<Label>(); }
    static float Height() { return Change().GetNode().Position().y; }
    static float Alpha() { return Inspector::FieldOf(*Main::m_PointWindow, "m_AddLabelPanel")->Alpha(); }
};

TEST_F(Counters, AChangeRisesFadesInAndGoesASecondAfterTheLast) {
    User().SetPoint(500);
    // Setting the balance may itself count as a change, so time passes before the one that is
    // measured.
    Step(3);
    User().AddPoint(150);
    EXPECT_EQ(Change().Text(), "+150");
    EXPECT_EQ(Change().GetColor(), Color::FromBytes(78, 243, 255));
    // Half of the half-second move: 10.5 of the 21 in height and an opacity of 0.5.
    Step(0.25);
    EXPECT_NEAR(Height(), 10.5, 1);
    EXPECT_NEAR(Alpha(), 0.5, 0.05);
    Step(0.3);
    EXPECT_EQ(Height(), 21);
    EXPECT_EQ(Alpha(), 1);
    Step(1);
    EXPECT_EQ(Alpha(), 0);

    // A spend right after another starts near the top and stays up, whatever the move of the first was doing.
    User().AddPoint(-10);
    Step(0.1);
    User().AddPoint(-20);
    EXPECT_EQ(Change().Text(), "-20");
    EXPECT_EQ(Change().GetColor(), Color::FromBytes(255, 118, 78));
    // The new change begins at 20, one below the top, and not at 0. The loop then follows half a
    // second frame by frame, so a leftover move of the first change that pulled the label down
    // would be caught.
    EXPECT_EQ(Height(), 20);
    for (int frame = 0; frame < 15; ++frame) {
        Step(1.0 / 30);
        EXPECT_GE(Height(), 20) << frame;
        EXPECT_EQ(Alpha(), 1) << frame;
    }
    EXPECT_EQ(Height(), 21);
    // About 0.9 seconds after the second spend the label is still full, and 0.7 later it is gone.
    // Its time runs from the last change, not from the first.
    Step(0.4);
    EXPECT_EQ(Alpha(), 1);
    Step(0.7);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(Counters, ABalanceTooLongForItsBoxIsShortenedAndNeverRoundedUp) {
    const auto label = [this](const char* counter) { return Try(Format("get {0}.m_PointLabel", counter)).text; };
    constexpr int64_t huge = 9'223'372'036'854'775'807;
    User().SetPoint(1'000'000);
    User().SetJewel(1'234'567'890);
    // Rounding would make this 2.00T, more than the player owns; cutting gives 1.99T. Three digits
    // are kept, so 123,456,789 becomes 123M, and a balance of seven digits still fits in full.
    User().SetRunePoint(1'999'999'999'999);
    User().SetWeaponPoint(huge);
    User().SetAngelPoint(123'456'789);
    Step(1);
    EXPECT_EQ(label("PointWindow"), "1000000");
    EXPECT_EQ(label("JewelWindow"), "1.23B");
    EXPECT_EQ(label("RunePointWindow"), "1.99T");
    EXPECT_EQ(label("WeaponPointWindow"), "9.22Qi");
    EXPECT_EQ(label("AngelPointWindow"), "123M");
    // The cut is on the digits themselves: 4.35 is no 4.3499... here.
    User().SetJewel(4'350'000'000);
    Step(1);
    EXPECT_EQ(label("JewelWindow"), "4.35B");

    User().AddWeaponPoint(-huge);
    EXPECT_EQ(Inspector::FieldOf(*Main::m_WeaponPointWindow, "m_AddLabel")->Get<Label>()->Text(), "-9.22Qi");
    EXPECT_EQ(label("WeaponPointWindow"), "0");
    EXPECT_THAT(Try("screen").problems.value(), testing::IsEmpty());
}

}  // namespace
