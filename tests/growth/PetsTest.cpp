/*
 * Checks the pet windows: summoning, upgrading, choosing a pet and trading cards. A pet's progress
 * lives in its row of the game tables, so a test sets rank and cards there, uses the windows and
 * reads the same row again. Summons and announcements come some time after the tap, so the length
 * of each step matters.
 */
#include "growth/ProgressProbes.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

class Pets : public GameTest {
protected:
    // The reference is to the live table row, so later reads through it show the pet's progress.
    // Another call for the same position sets rank and cards anew.
    static PetTable& Give(int position, int rank, int cards) {
        PetTable& pet = *Tables().Find_PET_Table(position);
        pet.m_CurRank = rank;
        pet.m_HaveCardCnt = cards;
        return pet;
    }

    void Visit(const PetTable& pet) {
        Main::m_PetListWindow->OpenWindow();
        Do(Format("step 1\ntap PetListSlot.ClickBtn {0}\nstep 1", pet.m_Index));
    }

    static bool IsAnnounced() { return Main::m_PetPassiveFirstShowWindow->m_isVisible; }
};

TEST_F(Pets, ASummonTakesOneCardAndAnnouncesThatPetWhateverIsShownByThen) {
    const int& quest = TakeQuest(QuestType::Summon_Pet);
    const PetTable& pet = Give(0, 0, 2);
    Visit(pet);
    // The second tap falls before the summon takes effect and must not cost a card: two cards
    // become one. Closing the list meanwhile must not cancel the summon.
    Do("tap PetInfoWindow.ClickSummon\ntap PetInfoWindow.ClickSummon");
    Main::m_PetListWindow->CloseWindow();
    EXPECT_TRUE(Main::m_PetInfoWindow->m_isVisible);
    EXPECT_EQ(pet.m_CurRank, 0);

    Step(0.6);
    EXPECT_EQ(pet.m_CurRank, 1);
    EXPECT_EQ(pet.m_HaveCardCnt, 1);
    EXPECT_EQ(quest, 1);
    EXPECT_EQ(Achieved(Achievement::PetsSummoned), 1);
    EXPECT_EQ(TextOf("PassiveSlot.m_LockLevelLabel", 1), ErrorList::Message(Text::PassiveOpensAtRank, 2));
    EXPECT_FALSE(IsShowing("PassiveSlot.m_LockObj"));
    EXPECT_EQ(TextOf("PetListWindow.m_PartyStatLabel[3]"), "Attack +20");

    // Another pet's window is opened before the announcement is due, which must still name the
    // first pet.
    Main::m_PetInfoWindow->CloseWindow();
    Main::m_PetInfoWindow->OpenWindow(&Give(1, 0, 0));
    StepUntil(IsAnnounced, 2);
    EXPECT_EQ(TextOf("PetPassiveFirstShowWindow.m_PetNameLabel"), pet.m_Name.Get());

    Do("tap PetPassiveFirstShowWindow.CloseWindow\nstep 1");
    EXPECT_FALSE(Inspector::FieldOf(*Main::m_PetPassiveFirstShowWindow, "m_SummonEffect")->IsActive())
        << "the burst of a popup closed at once";
}

TEST_F(Pets, EachRankHasItsPriceAndTheFirstFiveAPassive) {
    const struct {
        int rank, price;
        bool unlocksPassive;
    } cases[] = {{1, 4, true}, {2, 10, true}, {3, 50, true}, {4, 100, true}, {5, 100, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.rank);
        // One card short of two upgrades: at rank 2 the price is 10, so 19 cards leave 9. The
        // second press below is therefore refused, and it must not hold back the announcement.
        const PetTable& pet = Give(2, one.rank, 2 * one.price - 1);
        Visit(pet);
        Do("tap PetInfoWindow.ClickUpgrade\nstep 1.8");
        EXPECT_FALSE(IsAnnounced());
        Main::m_PetInfoWindow->ClickUpgrade();
        Step(0.4);
        EXPECT_EQ(IsAnnounced(), one.unlocksPassive);
        EXPECT_EQ(pet.m_HaveCardCnt, one.price - 1);
        // Follows the rank reached and is no count of upgrades: the first round, after a single
        // upgrade, already expects 2.
        EXPECT_EQ(Achieved(Achievement::PetRank), one.rank + 1);
        EXPECT_EQ(TextOf("PetInfoWindow.m_CurAttackLabel"), ToText(pet.m_ATK + 10 * (one.rank + 1)));
        Main::m_PetPassiveFirstShowWindow->CloseWindow();
        Main::m_PetListWindow->CloseWindow();
    }
}

TEST_F(Pets, AnElementHasOneChosenPet) {
    const int& chosen = User().m_SelectedPetIndex[ElementType::Fire];
    for (const int firePet : {1, 5}) {
        Visit(Give(firePet, 1, 0));
        Tap("PetInfoWindow.ClickUse");
        EXPECT_EQ(chosen, firePet);
        EXPECT_FALSE(Main::m_PetListWindow->m_isVisible || Main::m_PetInfoWindow->m_isVisible);
    }
    Visit(Give(5, 1, 0));
    Tap("PetInfoWindow.ClickUnUse");
    EXPECT_EQ(chosen, UserData::None);
}

TEST_F(Pets, CardsTradeAtTwoRates) {
    const struct { int grade, forOne, forTen; } cases[] = {{1, 1, 10}, {2, 2, 10}, {3, 4, 20}, {4, 8, 20}, {5, 16, 30}};
    int& boxes = Tables().Find_ITM_Table(Item::CardExchangeBox)->m_CurCnt;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.grade);
        // The summoned pet has a single card, which goes through its slot at the single rate; the
        // other pet's ten cards go through ChangeAll at the rate for ten. Grade 3 gives 4 + 20 =
        // 24 boxes.
        PetTable& notSummoned = Give(0, 0, 10);
        notSummoned.m_iGrade = Give(1, 1, 1).m_iGrade = one.grade;
        boxes = 0;
        Main::m_ChangeCardWindow->OpenWindow();
        Do("step 1\ntap ChangeCardSlot.ClickBuy");
        EXPECT_TRUE(Try("tap ChangeCardSlot.ClickBuy").error) << "greyed once the last card is traded";
        EXPECT_EQ(TextOf("ChangeCardWindow.m_HaveChangeCardCntLabel"), Format("Pet Boxes: {0}", one.forOne));

        Tap("ChangeCardWindow.ChangeAll");
        EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::CardsExchanged, one.forTen));
        EXPECT_EQ(boxes, one.forOne + one.forTen);
        EXPECT_EQ(notSummoned.m_HaveCardCnt, 0);
    }
    EXPECT_EQ(Achieved(Achievement::PetCardExchanges), 5);
}

}  // namespace
