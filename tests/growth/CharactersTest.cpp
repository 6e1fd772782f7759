/*
 * Drives hero growth through the running game: a test sets gold, jewels and experience on the user
 * data, opens the hero window, then taps or holds controls by name and reads labels, notices and
 * stats back. A hero's level follows from its experience in m_CurExp through the level table, so
 * giving experience is how a test places a hero at a level. Time moves only as the scripts and
 * steps let it, which is why a step often stands between opening a window and reading it. Later
 * tests cross into the skin, rune, pet and battle windows to see that one change shows in all of
 * them.
 */
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/effects/EnchantUpValueTextManager.h"
#include "growth/ProgressProbes.h"
#include "growth/party/CharacterLevel.h"
#include "growth/party/MyCharInfoWindow.h"
#include "growth/party/SelectSkinWindow.h"
#include "growth/party/SkillInfoWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

class Characters : public GameTest {
protected:
    // The experience at which a level begins. Experience is bought one for one with gold, so the
    // same number is also the gold that takes a hero from no experience to exactly that level.
    static int64_t StartOf(int level) { return Tables().Find_LVT_Table(level)->m_iMinExp; }
    static MyCharInfoSlot& Slot(int slot) { return *Main::m_MyCharInfoWindow->m_MyCharInfoSlot[slot]; }
    static const std::string& Message(int number) { return ErrorList::GetErrorText(number); }

    void OpenHeroes() { Do("tap MainMenuWindow.ClickMyCharBtn\nstep 1"); }
};

TEST_F(Characters, AStepIsAFifthOfTheLevelWithinTheGoldAndTheLevelsEnd) {
    // A step is a fifth of the level's span, cut to a whole number, then limited by the gold and
    // by what is left of the level. So 104 gives 20, 100 with 3 gold gives 3, and 1000 would give
    // 200 but only 50 remain after 950. A span of 4 gives 0, and so does an empty purse.
    const struct {
        int64_t span, gained, gold, step;
    } cases[] = {{104, 0, 500, 20}, {100, 0, 3, 3}, {1000, 950, 500, 50}, {4, 0, 500, 0}, {100, 0, 0, 0}};
    for (const auto& one : cases) {
        // The span of level 100 is overwritten for each case, while its start stays as the table
        // has it. The experience is therefore set as that start plus what the case has already
        // gained.
        Tables().Find_LVT_Table(100)->m_iNextLevelNeedExp = one.span;
        User().m_CurExp[0] = StartOf(100) + one.gained;
        User().SetPoint(one.gold);
        // BuyExp is called straight on the slot, without the window or a press. It returns false
        // when the step is zero, and then neither experience nor gold may move.
        EXPECT_EQ(Slot(0).BuyExp(), one.step > 0);
        EXPECT_EQ(User().m_CurExp[0], StartOf(100) + one.gained + one.step);
        EXPECT_EQ(User().m_Point, one.gold - one.step);
    }
}

TEST_F(Characters, HoldingLevelsUpUntilTheGoldIsGoneAndStaysReleased) {
    // A reference to the quest's own counter, so the check after the hold reads the progress made
    // by then and not the value at the start.
    const int& quest = TakeQuest(QuestType::CharLevel, {.m_Index = 3, .m_Cnt = 1});
    // Exactly the price of level 3 for a hero without experience: the hold must end on that level
    // with nothing left over.
    User().SetPoint(StartOf(3));
    OpenHeroes();
    Do("hold MyCharInfoSlot.OnPressEnchant 1 1");
    const LevelTable& level = *Tables().Find_LVT_Table(3);
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_NameLabel", 1), "Flint Lv.3");
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_CurAttackLabel", 1), ToText(level.m_iMyATK));
    // The stats used in battle follow the purchase as well as the labels do.
    EXPECT_EQ(Main::m_MyStat[1]->m_MaxHP, level.m_iMyHP);
    EXPECT_EQ(Achieved(Achievement::CharacterLevel[1]), 3);
    EXPECT_EQ(quest, 1);
    EXPECT_EQ(User().m_MaxExp, StartOf(3));
    // Running out of gold ends the hold silently, unlike reaching the top level, which is told in
    // a notice.
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_TRUE(Try("hold MyCharInfoSlot.OnPressEnchant 0.2 1").error) << "greyed without gold";

    User().SetPoint(1000);
    // A full second with gold and no press. A hold that had merely paused for want of gold would
    // resume here and spend some of the 1000.
    Step(1);
    EXPECT_EQ(User().m_Point, 1000);
    Do("hold MyCharInfoSlot.OnPressEnchant 0.2 1");
    EXPECT_LT(User().m_Point, 1000) << "ready again once gold has come";
}

// As when one long frame takes in both the press and the release; at the top level it only tells so.
TEST_F(Characters, ATapWithinOneFrameBuysOneStep) {
    // Whole-number division, as in the purchase itself, so the expected step is rounded down in
    // the same way.
    const int64_t step = Tables().GetCurLevelMaxExpValue(0) / 5;
    User().SetPoint(1000);
    OpenHeroes();
    Do("tap MyCharInfoSlot.OnPressEnchant 2\nstep 1");
    EXPECT_EQ(User().m_CurExp[2], step);
    EXPECT_EQ(User().m_Point, 1000 - step);

    // The hero is put at the cap directly; the frames stepped before the tap let the open window
    // take up the new level.
    User().m_CurExp[2] = StartOf(BaseLevelCap);
    Do("step 1\ntap MyCharInfoSlot.OnPressEnchant 2");
    EXPECT_EQ(TakeNotice(), Message(Text::CharacterAtMaxLevel));
    EXPECT_EQ(User().m_CurExp[2], StartOf(BaseLevelCap));
    EXPECT_EQ(User().m_Point, 1000 - step);
}

TEST_F(Characters, AHerosGainsRiseOverItsOwnPictureAndMakeRoomOnlyForItsOwn) {
    // Where the gain lines in sight stand, from the middle of a hero's picture.
    const auto linesOver = [](int slot) {
        const Vec2 middle = Inspector::FieldOf(Slot(slot), "m_LevelChangeEffectObj")->WorldPosition();
        std::vector<Vec2> lines;
        // The manager's members are pooled and used again, so m_Enable has to be asked to tell a
        // line in use from an idle one. Less than 1 sideways keeps to the hero's own column, and
        // less than 92 up or down keeps to the height of its picture.
        for (EnchantUpValueText* line : Main::m_EnchantUpValueTextManager->Members()) {
            const Node& text = *Inspector::FieldOf(*line, "m_MainPanel");
            const Vec2 offset = text.WorldPosition() - middle;
            if (line->m_Enable && text.IsActive() && std::abs(offset.x) < 1 && std::abs(offset.y) < 92) {
                lines.push_back(offset);
            }
        }
        return lines;
    };
    User().SetPoint(100'000);
    OpenHeroes();
    // The two seconds after the release let the lines come to rest, so that their places can be
    // compared exactly further down.
    Do("hold MyCharInfoSlot.OnPressEnchant 0.5 3\nstep 2");
    const std::vector<Vec2> risen = linesOver(3);
    EXPECT_GE(risen.size(), 2u);
    EXPECT_THAT(linesOver(0), testing::IsEmpty());

    Do("hold MyCharInfoSlot.OnPressEnchant 0.2 0");
    // The lines of hero 3 stand just where they stood, although hero 0 has gained lines of its own
    // since. A shared stack would have pushed them up.
    EXPECT_EQ(linesOver(3), risen);
    EXPECT_THAT(linesOver(0), testing::Not(testing::IsEmpty()));

    // They go with their window, or under the one that covers it.
    Tap("MyCharInfoWindow.ClickStatUpBtn");
    EXPECT_THAT(linesOver(0), testing::IsEmpty());
    EXPECT_THAT(linesOver(3), testing::IsEmpty());
}

TEST_F(Characters, ALevelLostToARebirthShowsItsEffectAtTheOpeningButNoGain) {
    // The window is opened once at the cap and closed again, so that it has a higher level to
    // compare with when it opens after the experience is gone.
    User().m_CurExp[0] = StartOf(BaseLevelCap);
    OpenHeroes();
    Do("key back\nstep 1");
    User().m_CurExp[0] = 0;
    OpenHeroes();
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_NameLabel"), "Vesper Lv.1");
    EXPECT_TRUE(IsShowing("MyCharInfoSlot.m_LevelChangeEffectObj"));
    // The lines are looked at in the whole pool and not only over this hero, so a gain shown
    // anywhere would fail the test.
    EXPECT_TRUE(std::ranges::none_of(Main::m_EnchantUpValueTextManager->Members(), &Pooled::m_Enable));
}

TEST_F(Characters, TheCapEndsTheHoldAndRefusesTheNext) {
    // Five levels are added to this hero's own cap, which makes it 125, as the label confirms.
    User().m_AddMaxLevel[0] = 5;
    // One point short of the cap: the first press buys that single point and takes the gold from
    // 1000 to 999. The second finds nothing to buy, so the gold is still 999.
    User().m_CurExp[0] = StartOf(125) - 1;
    User().SetPoint(1000);
    OpenHeroes();
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_MaxLevelLabel"), "Max125");
    for (int press = 0; press < 2; ++press) {
        Do("hold MyCharInfoSlot.OnPressEnchant 0.5");
        EXPECT_EQ(TakeNotice(), Message(Text::CharacterAtMaxLevel));
        // The notice comes once for each press, even though the button is held for half a second
        // at the cap.
        EXPECT_EQ(TakeNotice(), std::nullopt);
        EXPECT_EQ(User().m_Point, 999);
    }
    // The top level is told of even without gold.
    User().SetPoint(0);
    // Below the cap a hero without gold has a greyed button that cannot be held. At the cap the
    // press still has to go through, or the player would not be told.
    Do("step 0.1\nhold MyCharInfoSlot.OnPressEnchant 0.5");
    EXPECT_EQ(TakeNotice(), Message(Text::CharacterAtMaxLevel));
}

TEST_F(Characters, TheAccountLevelIsBackAfterARestartEvenForTheReborn) {
    User().m_CurExp = {StartOf(3), StartOf(40), 0, 0};
    Restart();
    // After loading, m_MaxExp stands for the furthest hero, here the second at level 40, and not
    // for the first one or for a sum.
    EXPECT_EQ(Tables().GetLevel(User().m_MaxExp), 40);

    User().m_CurExp = {};
    // No hero has experience now, but an added cap of 3 remains as a trace of past rebirths. The
    // account then counts as BaseLevelCap + 2, one level below that hero's present cap.
    User().m_AddMaxLevel[2] = 3;
    Restart();
    EXPECT_EQ(Tables().GetLevel(User().m_MaxExp), BaseLevelCap + 2);
}

TEST_F(Characters, LevelsBoughtInTheStatWindowShowInTheCharacterWindow) {
    User().SetPoint(StartOf(2));
    OpenHeroes();
    Tap("MyCharInfoWindow.ClickStatUpBtn");
    // Hidden meanwhile, so that the first level-up button showing is the stat window's.
    Main::m_MyCharInfoWindow->m_MainPanel->SetActive(false);
    Do("step 1\nhold MyCharInfoSlot.OnPressEnchant 1\ntap MyCharStatUpWindow.CloseWindow\nstep 1");
    // The panel was hidden by hand, so it is shown again by hand before its labels are read.
    Main::m_MyCharInfoWindow->m_MainPanel->SetActive(true);
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_NameLabel"), "Vesper Lv.2");
    // The level was bought in the other window, so this one shows the new number without playing
    // the level change again.
    EXPECT_FALSE(IsShowing("MyCharInfoSlot.m_LevelChangeEffectObj"));
}

TEST_F(Characters, AnUnlockedRuneIsChosenMovedAndCleared) {
    // A reference into the skill's table row, so each check in the loop sees the choice made by
    // the tap just before it.
    const int& choice = Tables().Find_SKT_Table(0)->m_UseRuneArrayIndex;
    // The experience that unlocks rune 1. Runes 0 and 1 can then be tapped, while rune 2 is still
    // locked and the tap on it throws.
    User().m_CurExp[0] = StartOf(Tables().Find_RNT_Table(1)->m_UnLockLevel);
    OpenHeroes();
    Do("tap MyCharInfoWindow.ClickStatUpBtn\nstep 1\ntap MyCharStatUpWindow.ClickSkillBtn\nstep 1");
    EXPECT_THROW(Tap("RuneSlot.ClickBtn", 2), std::exception);
    for (const int rune : {0, 1}) {
        Tap("RuneSlot.ClickBtn", rune);
        EXPECT_EQ(choice, rune);
        EXPECT_EQ(TextOf("SkillInfoSlot.m_RuneDescriptionLabel"), Tables().Find_RNT_Table(rune)->m_Description.Get());
    }
    // Rune 1 is the chosen one after the loop, and tapping the chosen rune again takes the choice
    // away.
    Tap("RuneSlot.ClickBtn", 1);
    EXPECT_EQ(choice, SkillTable::NoRune);
    EXPECT_EQ(TextOf("SkillInfoSlot.m_RuneDescriptionLabel"), Message(Text::NoRuneChosen));

    Do("key back");
    EXPECT_FALSE(Main::m_SkillInfoWindow->m_isVisible);
}

TEST_F(Characters, ASkinIsBoughtSavedAtOnceAndWorn) {
    // Skins are known by two numbers: the place among a character's own skins, here 2 for
    // character 1, and the position in the whole table. Both are checked at the end.
    const int position = Tables().Find_SKN_Sub(1, 2)->index;
    const int price = Tables().Find_SKN_Table(position)->NeedJewel;
    // One jewel short, so the first purchase is refused. With the exact price the second goes
    // through and leaves 0.
    User().SetJewel(price - 1);
    OpenHeroes();
    Do("tap MyCharInfoSlot.ClickSkinBtn 1\nstep 1\ntap SkinSlot.ClickBuyBtn 2");
    EXPECT_EQ(TakeNotice(), Message(Text::NotEnoughJewels));
    User().SetJewel(price);
    Tap("SkinSlot.ClickBuyBtn", 2);
    EXPECT_EQ(TakeNotice(), Message(Text::SkinBought));

    // The game is ended right after the purchase. The empty jewel balance and the skin that can be
    // worn after the launch show that the purchase was stored when it was made.
    Kill();
    Launch();
    EXPECT_EQ(User().m_HaveJewel, 0);
    Main::m_SelectSkinWindow->OpenWindow(1);
    // Without a number the tap takes the first such button showing. It belongs to skin 2, as the
    // next checks prove.
    Do("step 1\ntap SkinSlot.ClickUseBtn");
    EXPECT_EQ(TakeNotice(), Message(Text::SkinWorn));
    EXPECT_EQ(User().m_CurSkinIndex[1], 2);
    EXPECT_FALSE(IsShowing("SkinSlot.m_UseMarkObj", 0));
    EXPECT_TRUE(IsShowing("SkinSlot.m_UseMarkObj", 2));
    Tap("SkinSlot.ClickLobbyCharBtn");
    // The lobby keeps the position in the whole table, while m_CurSkinIndex above keeps the place
    // among the character's skins.
    EXPECT_EQ(User().m_CurSelectedSkinIndex, position);
}

TEST_F(Characters, ABoughtSkinAndASummonedPetShowAtOnceAndAreNoPartOfTheNextLevelsGain) {
    const auto gainsShown = [] {
        std::vector<std::string> gains;
        for (EnchantUpValueText* line : Main::m_EnchantUpValueTextManager->Members()) {
            if (line->m_Enable) gains.push_back(Inspector::FieldOf(*line, "m_MessageLabel")->Get<Label>()->Text());
        }
        return gains;
    };
    // The expected text comes from two neighbouring table rows alone. If the skin's 100 attack or
    // the pet's health slipped into the gain, the numbers in the line would differ.
    const auto gainOf = [](int level) {
        const LevelTable& from = *Tables().Find_LVT_Table(level - 1);
        const LevelTable& to = *Tables().Find_LVT_Table(level);
        return ErrorList::Message(Text::LevelUpGain, to.m_iMyATK - from.m_iMyATK, to.m_iMyHP - from.m_iMyHP);
    };

    // The skin is bought in the hero window, while it shows the character.
    User().SetJewel(Tables().Find_SKN_Sub(0, 1)->NeedJewel);
    User().SetPoint(StartOf(2));
    OpenHeroes();
    Do("tap MyCharInfoSlot.ClickSkinBtn 0\nstep 1\ntap SkinSlot.ClickBuyBtn 1");
    // The purchase notice is taken and dropped, as it is not what this test is about.
    TakeNotice();
    Do("key back\nstep 1");
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_CurAttackLabel", 0), ToText(Tables().Find_LVT_Table(1)->m_iMyATK + 100));
    Do("hold MyCharInfoSlot.OnPressEnchant 1 0");
    // Exactly one line, because the gold covered one level only.
    EXPECT_THAT(gainsShown(), testing::ElementsAre(gainOf(2)));

    // The pet of the first character's element is summoned while the hero window is closed.
    constexpr int DarkPet = 3;
    PetTable& pet = *Tables().Find_PET_Table(DarkPet);
    // One card is what the pet needs to be summoned in the script below.
    pet.m_HaveCardCnt = 1;
    const float petBonus = Tables().Find_PSV_Table(pet.m_PassiveIndex[0])->m_GradeValue[0];
    Do(Format("key back\nstep 1\ntap MainMenuWindow.ClickPetBtn\nstep 1\ntap PetListSlot.ClickBtn {0}", DarkPet));
    Do("step 1\ntap PetInfoWindow.ClickSummon\nstep 4\ntap PetPassiveFirstShowWindow.CloseWindow\nkey back\nkey back");
    // The hero stands exactly at the start of level 2, so the difference of the two starts pays
    // for one more level and no more.
    User().SetPoint(StartOf(3) - StartOf(2));
    OpenHeroes();
    EXPECT_EQ(TextOf("MyCharInfoSlot.m_CurHPLabel", 0), ToText(Tables().Find_LVT_Table(2)->m_iMyHP + petBonus));
    Do("step 2\nhold MyCharInfoSlot.OnPressEnchant 1 0");
    EXPECT_THAT(gainsShown(), testing::Contains(gainOf(3)));
}

TEST_F(Characters, ALevelBoughtInAFightShowsOnlyWhatTheLevelGives) {
    // The hero window is opened before the pet is summoned and not again afterwards. What it last
    // showed is thus older than the pet, and the gain in the fight must not be measured from it.
    OpenHeroes();
    constexpr int DarkPet = 3;
    Tables().Find_PET_Table(DarkPet)->m_HaveCardCnt = 1;
    Do(Format("key back\nstep 1\ntap MainMenuWindow.ClickPetBtn\nstep 1\ntap PetListSlot.ClickBtn {0}", DarkPet));
    Do("step 1\ntap PetInfoWindow.ClickSummon\nstep 4\ntap PetPassiveFirstShowWindow.CloseWindow\nkey back\nkey back");

    // The wait below only lets time pass and presses nothing, so the stage rows are left without
    // any Talk.
    for (StageTable& floor : Tables().m_SST) floor.Talk = {};
    // The other three heroes are at level 9, which leaves hero 0 as the lowest. With gold for one
    // level, a single purchase by the automatic level-up is expected, and it goes to hero 0.
    User().m_CurExp = {0, StartOf(9), StartOf(9), StartOf(9)};
    User().SetPoint(StartOf(2));
    Main::m_StageManager->EnterStage(StageType::Normal);
    StepUntil([] { return Main::m_StageManager->IsPlaying(); });
    Tap("StageWindow.ClickAutoLevelUp");
    StepUntil([] { return CharacterLevel(0) == 2; }, 15);

    std::vector<std::string> gains;
    for (EnchantUpValueText* line : Main::m_EnchantUpValueTextManager->Members()) {
        if (line->m_Enable) gains.push_back(Inspector::FieldOf(*line, "m_MessageLabel")->Get<Label>()->Text());
    }
    const LevelTable& first = *Tables().Find_LVT_Table(1);
    const LevelTable& second = *Tables().Find_LVT_Table(2);
    EXPECT_THAT(gains, testing::ElementsAre(ErrorList::Message(Text::LevelUpGain, second.m_iMyATK - first.m_iMyATK,
                                                               second.m_iMyHP - first.m_iMyHP)))
        << "the pet summoned since the hero window last showed the character is no part of it";
}

TEST_F(Characters, ALevelASkinAndAPetShowInTheNextFightAndAfterARestart) {
    constexpr int DarkPet = 3;
    PetTable& pet = *Tables().Find_PET_Table(DarkPet);
    pet.m_HaveCardCnt = 1;
    const float petBonus = Tables().Find_PSV_Table(pet.m_PassiveIndex[0])->m_GradeValue[0];
    // A copy of the row and not a reference, since it is read again after the restart in the loop.
    const LevelTable level = *Tables().Find_LVT_Table(4);
    User().SetPoint(level.m_iMinExp);
    User().SetJewel(Tables().Find_SKN_Sub(0, 1)->NeedJewel);

    OpenHeroes();
    Do("hold MyCharInfoSlot.OnPressEnchant 1\ntap MyCharInfoSlot.ClickSkinBtn\nstep 1\ntap SkinSlot.ClickBuyBtn 1");
    TakeNotice();
    Do(Format("key back\nstep 1\ntap MainMenuWindow.ClickPetBtn\nstep 1\ntap PetListSlot.ClickBtn {0}", DarkPet));
    Do("step 1\ntap PetInfoWindow.ClickSummon\nstep 4\ntap PetPassiveFirstShowWindow.CloseWindow");
    Do("key back\nkey back\nstep 1");
    // The first round fights in the session that made the purchases. The second fights after a
    // restart, so it sees only what was saved and loaded.
    for (int run = 0; run < 2; ++run) {
        Main::m_StageManager->EnterStage(StageType::Normal);
        Step(3);
        EXPECT_EQ(Main::m_MyStat[0]->m_CurAttackStr, level.m_iMyATK + 100);
        EXPECT_EQ(Main::m_MyStat[0]->m_MaxHP, level.m_iMyHP + petBonus);
        Restart();
    }
}

TEST_F(Characters, ASkinThatIsMissingOrNotOfferedLeavesItsSlotHidden) {
    // Skin 0 exists but is not offered, while the new SubType means that skin 1 is no longer found
    // under its number. Both slots must stay hidden, so the first name showing is that of skin 2.
    Tables().Find_SKN_Sub(0, 0)->isUse = 0;
    Tables().Find_SKN_Sub(0, 1)->SubType = 9;
    Main::m_SelectSkinWindow->OpenWindow(0);
    Step(1);
    EXPECT_EQ(TextOf("SkinSlot.m_SkinNameLabel"), Tables().Find_SKN_Sub(0, 2)->SetName.Get());
}

}  // namespace
