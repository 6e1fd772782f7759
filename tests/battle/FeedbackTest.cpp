/*
 * Sets off the small effects of a fight, such as coins, damage numbers and skill effects, and
 * reads back where their nodes stand as game time passes. The tests call the managers through
 * Main's pointers, move the clock with Step and then walk Members(), a pool that keeps finished
 * effects for reuse, so m_Enable tells which ones are live. Lists of heights follow the order of
 * that pool, and the waits decide whether earlier effects have finished or still overlap.
 */
#include "battle/FightTest.h"
#include "battle/effects/DamageTextManager.h"
#include "battle/effects/DropItemManager.h"
#include "battle/effects/EffectPack.h"
#include "battle/effects/EnchantUpValueTextManager.h"
#include "battle/effects/RewardTextManager.h"
#include "playtest/Inspector.h"

using testing::ElementsAre;

class FeedbackTest : public FightTest {
protected:
    static DropItemManager& Drops() { return *Main::m_DropItemManager; }
};

TEST_F(FeedbackTest, GoldSplitsIntoPooledCoinsThatPayOnArrival) {
    const struct {
        int gold;
        std::map<int, int> coins;
    } cases[] = {
        {9'999, {{400, 24}, {399, 1}}},
        {10'000, {{4'000, 2}, {2'000, 1}}},
        {100'000, {{40'000, 2}, {20'000, 1}}},
        {800, {{400, 2}, {0, 1}}},
    };
    for (const auto& [gold, coins] : cases) {
        User().SetPoint(0);
        Drops().CreateDropItem(DropItemType::Point, gold);
        std::map<int, int> made;
        for (const DropItem* drop : Drops().Members()) {
            if (drop->m_Enable) ++made[drop->Value()];
        }
        EXPECT_EQ(made, coins);
        Step(2.4);
        EXPECT_EQ(User().m_Point, 0);
        Step(1.3);
        EXPECT_EQ(User().m_Point, gold);
    }
    // The first case needs 24 + 1 coins at once, and the later ones, with three each, make do with
    // those.
    EXPECT_EQ(Drops().Members().size(), 25);
}

TEST_F(FeedbackTest, CoinsStillArriveAfterLeavingTheFight) {
    Enter(StageType::Normal);
    User().SetPoint(0);
    Drops().CreateDropItem(DropItemType::Point, 2'500);
    Leave();
    Step(4);
    EXPECT_EQ(User().m_Point, 2'500);
}

TEST_F(FeedbackTest, EveryKindLandsAndFliesButOnlyBattlePointsAreCredited) {
    // Five is the count at which battle points do not regenerate, so the sixth can come from the
    // drop alone.
    User().SetBP(5);
    const int held = Held(1);
    for (const DropItemType kind :
         {DropItemType::Item, DropItemType::Card, DropItemType::Weapon, DropItemType::QuestItem, DropItemType::BP}) {
        Drops().CreateDropItem(kind, 1);
        DropItem& drop = *Drops().Members().front();
        const Node& body = *Inspector::FieldOf(drop, "MoveRootObj");
        float lowest = 0;
        while (drop.m_Enable) {
            Step(Frame);
            // The height counts just within 200 of the starting point, since the flight to the
            // target may also lead downwards.
            if (body.Position().XY().Length() < 200) lowest = std::min(lowest, body.Position().y);
        }
        EXPECT_LT(lowest, -40);
        EXPECT_LT((body.WorldPosition() - Drops().TargetOf(kind)).Length(), 0.1);
    }
    EXPECT_EQ(User().m_CurBP, 6);
    EXPECT_EQ(Held(1), held);
}

TEST_F(FeedbackTest, ADropComesToRestOnTheGroundWithoutSinkingIn) {
    Drops().CreateDropItem(DropItemType::Item, 1);
    const Node& body = *Inspector::FieldOf(*Drops().Members().front(), "MoveRootObj");
    // The floor is checked after each frame, as a drop that sank in could be back above it by the
    // end.
    for (int frame = 0; frame < 85; ++frame) {
        Step(Frame);
        ASSERT_GE(body.Position().y, -50);
    }
    EXPECT_LT(body.Position().y, -45);
}

// A stall hands the game one long frame, and a slow machine many.
TEST_F(FeedbackTest, ALongFrameLeavesADropWhereEvenFramesWould) {
    const auto heightAfter = [this](const std::vector<float>& frames) {
        // The same seed gives the same throw, so two runs differ in their frame lengths alone.
        // Step(4) returns the drop to the pool, which leaves one live member for find_if to find
        // in the next run.
        Random::Seed(5);
        Drops().CreateDropItem(DropItemType::Item, 1);
        DropItem& drop = **std::ranges::find_if(Drops().Members(), &Pooled::m_Enable);
        for (const float seconds : frames) m_Driver->GetScene().RunFrame(seconds);
        const float height = Inspector::FieldOf(drop, "MoveRootObj")->Position().y;
        Step(4);
        EXPECT_FALSE(drop.m_Enable);
        return height;
    };
    const auto frames = [](int count, float seconds) { return std::vector<float>(count, seconds); };
    // Both runs cover the same time: with start at 3, thirteen even frames against three and one
    // of ten times the length.
    for (const int start : {0, 3, 30}) {
        const float even = heightAfter(frames(start + 10, Frame));
        std::vector<float> withStall = frames(start, Frame);
        withStall.push_back(10 * Frame);
        EXPECT_NEAR(heightAfter(withStall), even, 1) << "stalled after " << start << " frames";
    }
    EXPECT_NEAR(heightAfter(frames(25, 3 * Frame)), heightAfter(frames(75, Frame)), 1) << "at 10 frames a second";
}

TEST_F(FeedbackTest, DamageNumbersAreRightAlignedDigits) {
    // Each digit short of six shifts the text by 25: four digits give (6 - 4) * 25 = 50, one digit
    // 125. Values are held between 0 and 999,999.
    const struct {
        int damage;
        bool isCritical;
        std::string digits;
        float x;
    } cases[] = {
        {1234, true, "1234", 50}, {2'000'000, false, "999999", 0}, {0, false, "0", 125}, {-7, false, "0", 125}};
    DamageTextManager& numbers = *Main::m_EnemyDamageTextManager;
    for (const auto& [damage, isCritical, digits, x] : cases) {
        numbers.AddDamageText(damage, isCritical);
        DamageText& text = *numbers.Members().back();
        std::string shown;
        for (int place = 0; place < 6; ++place) {
            const Node& digit = *Inspector::FieldOf(text, Format("m_NumPlaces[{0}]", place));
            if (digit.IsActive()) shown += digit.Get<Sprite>()->SpriteName().back();
        }
        EXPECT_EQ(shown, digits);
        EXPECT_EQ(text.GetNode().Position().x, x);
        EXPECT_EQ(Inspector::FieldOf(text, "m_CriImgObj")->IsActive(), isCritical);
    }
    Step(3.1);
    numbers.AddDamageText(1, false);
    EXPECT_EQ(numbers.Members().size(), std::size(cases));
}

TEST_F(FeedbackTest, TheNumbersOfQuickHitsStandApartInAColumnOfThree) {
    DamageTextManager& numbers = *Main::m_EnemyDamageTextManager;
    const auto heights = [&] {
        std::vector<float> shown;
        for (const DamageText* text : numbers.Members()) {
            if (text->m_Enable) shown.push_back(text->GetNode().Position().y);
        }
        return shown;
    };
    // Members come oldest first. When a plain number follows, a plain one climbs 52 and a critical
    // one 62, so the critical goes 0, 62, 124 while the third goes 0, 52.
    for (const bool isCritical : {false, true, false}) {
        numbers.AddDamageText(100, isCritical);
        Step(0.1);
    }
    EXPECT_THAT(heights(), ElementsAre(146, 62, 0)) << "a critical number needs more room";

    numbers.AddDamageText(100, false);
    Step(0.1);
    EXPECT_THAT(heights(), ElementsAre(124, 52, 0)) << "the oldest has gone";
    numbers.AddDamageText(100, false);
    Step(0.2);
    EXPECT_EQ(Inspector::FieldOf(*numbers.Members().front(), "m_Body")->Alpha(), 1)
        << "taken again while its last jump was fading, it shows for its own time";
    Step(3);
    EXPECT_THAT(heights(), ElementsAre());
    numbers.AddDamageText(100, false);
    EXPECT_THAT(heights(), ElementsAre(0)) << "a reused number starts at the bottom";
}

TEST_F(FeedbackTest, RewardLinesStackAndStartAtTheBottomWhenReused) {
    RewardTextManager& rewards = *Main::m_RewardTextManager;
    const auto heightsAfter = [&](std::initializer_list<int> amounts) {
        for (const int amount : amounts) rewards.AddPoint(amount);
        Step(0.3);
        std::vector<float> heights;
        for (const RewardText* line : rewards.Members()) {
            if (line->m_Enable) heights.push_back(line->GetNode().Position().y);
        }
        return heights;
    };
    // Amounts of 0 and -1 add no line, which leaves three, 40 apart.
    EXPECT_THAT(heightsAfter({5, 0, 6, -1, 7}), ElementsAre(80, 40, 0));
    Step(1.4);
    EXPECT_THAT(heightsAfter({8}), ElementsAre(0));
}

TEST_F(FeedbackTest, QuickLevelUpsShowTheLastThreeGainsClearOfEachOther) {
    EnchantUpValueTextManager& gains = *Main::m_EnchantUpValueTextManager;
    for (const int count : {5, 3}) {
        for (int line = 0; line < count; ++line) {
            gains.AddText("ATK +1");
            Step(0.1);
        }
        Step(2);
        std::vector<float> heights;
        for (EnchantUpValueText* line : gains.Members()) {
            const Node& text = *Inspector::FieldOf(*line, "m_MainPanel");
            // The text moves inside its line, so its height is the sum of both positions. Five
            // gains leave three showing, 36 apart.
            if (line->m_Enable && text.IsActive()) heights.push_back(line->GetNode().Position().y + text.Position().y);
        }
        EXPECT_THAT(heights, ElementsAre(138, 102, 66)) << count;
        Step(1.6);
    }
}

TEST_F(FeedbackTest, AnEffectPackRestartsAndStopsItsEffectsByName) {
    Enter(StageType::Normal);
    EffectPack& pack = *Main::m_EffectPack;
    const auto shown = [&pack] {
        std::vector<std::string> names;
        for (const auto& effect : pack.GetNode().Children()) {
            if (effect->IsActive()) names.emplace_back(effect->Name());
        }
        return names;
    };
    for (const std::string_view name : {"", "unknown", "skill0_cast", "skill1_hit"}) pack.PlayEffect(name);
    EXPECT_THAT(shown(), ElementsAre("skill0_cast", "skill1_hit"));
    pack.StopEffect("skill0_cast");
    EXPECT_THAT(shown(), ElementsAre("skill1_hit"));

    // Counts activations. The effect is still showing when it is played again, so a count of 1
    // means that PlayEffect really restarted it. Wake comes before the reset to keep the new
    // behaviour's own first activation out of the count.
    struct StartCounter : Behaviour {
        void OnEnable() override { ++count; }
        int count = 0;
    };
    Node& burst = *pack.GetNode().FindChild("skill1_hit");
    StartCounter& starts = burst.Add<StartCounter>();
    burst.Wake();
    starts.count = 0;
    pack.PlayEffect("skill1_hit");
    EXPECT_EQ(starts.count, 1);

    Leave();
    Enter(StageType::Normal);
    EXPECT_THAT(shown(), testing::IsEmpty()) << "nothing of the last fight plays again";
}
