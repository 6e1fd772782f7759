/*
 * Checks how weapons, equipment, an angel and pets turn into bonuses for each of the four
 * characters. The tests rewrite table rows to simple numbers, put items into the decks directly
 * and call UpdateStat, since the totals follow a change only after that call. The results are
 * lists with one entry per character, or one per element for pets, so a bonus given to the wrong
 * one shows as well.
 */
#include "growth/gear/GearStat.h"

#include "growth/pets/PetStat.h"
#include "support/GameTest.h"

using testing::Each;
using testing::ElementsAre;

namespace {

class GearStatTest : public GameTest {
protected:
    static int64_t ExpOf(int level) { return Tables().Find_LVT_Table(level)->m_iMinExp; }

    // The deck is one flat list in which each character has EquipDeckSize entries in a row. The id
    // of the new piece is read right after each creation, before the next one replaces it. Too
    // many pieces would run on into the next character's entries.
    static void Wear(int character, int firstSlot, std::initializer_list<int> tablePositions) {
        for (int entry = character * EquipDeckSize + firstSlot; const int position : tablePositions) {
            User().CreateEquip(position);
            User().m_EquipDeckList[entry++] = User().m_LastMakeEquipID;
        }
    }

    static std::vector<int> ActiveSets(int character) {
        Main::m_EquipStat->UpdateStat();
        // The active sets also lie in one flat list; this cuts out the part that belongs to the
        // character.
        const auto first = Main::m_EquipStat->m_CurActiveSetIndex.begin() + character * ActiveSetsPerCharacter;
        return {first, first + ActiveSetsPerCharacter};
    }
};

TEST_F(GearStatTest, AWeaponGivesItsHighestOpenTierToItsWearerAlone) {
    WeaponTable& row = *Tables().Find_WPT_Table(0);
    row.m_iBuffType = BuffType::HP;
    row.m_BuffValue = {1, 20, 300, 4000};
    row.m_UnLockLevel = {2, 5, 8, 11};
    User().CreateWeapon(0);
    WeaponData& weapon = *User().m_WeaponInven.back();
    // The last weapon slot of character 2, so the value is expected in the third place only.
    User().m_WeaponDeckList[3 * WeaponDeckSize - 1] = weapon.m_id;
    // Neither an id that is gone nor a row that is missing counts.
    User().CreateWeapon(9999);
    User().m_WeaponDeckList[0] = User().m_LastMakeWeaponID;
    User().m_WeaponDeckList[1] = 777;

    // The tiers open at levels 2, 5, 8 and 11. One point before level 8 still gives the 20 of
    // level 5, and at level 8 the value is 300, not a sum with the lower tiers.
    const std::pair<int64_t, float> cases[] = {
        {0, 0}, {ExpOf(2), 1}, {ExpOf(8) - 1, 20}, {ExpOf(8), 300}, {ExpOf(40), 4000}};
    for (const auto& [exp, value] : cases) {
        weapon.m_iCurExp = exp;
        Main::m_WeaponStat->UpdateStat();
        EXPECT_THAT(Main::m_WeaponStat->fAddHP, ElementsAre(0, 0, value, 0)) << exp;
        EXPECT_THAT(Main::m_WeaponStat->fAddATK, Each(0));
    }
}

TEST_F(GearStatTest, EquipmentAddsUnroundedAndAnAngelTruncated) {
    EquipTable& piece = *Tables().Find_EQP_Table(0);
    piece.m_iBuffType = BuffType::Critical;
    piece.m_iBuffValue = 12.5f;
    piece.m_PerLevelValue = 1.25f;
    Wear(1, 0, {0, 0});
    // Only the second piece is raised. The one at level 1 gives 12.5 + 1.25 = 13.75 and the one at
    // level 3 gives 12.5 + 3 * 1.25 = 16.25.
    User().m_EquipInven.back()->m_iCurExp = ExpOf(3);
    Main::m_EquipStat->UpdateStat();
    EXPECT_THAT(Main::m_EquipStat->fAddCri, ElementsAre(0, 13.75f + 16.25f, 0, 0));

    AngelTable& species = *Tables().Find_ANG_Table(0);
    species.m_iBuffType = BuffType::DamageReduction;
    species.m_iBuffValue = 10;
    species.m_PerLevelValue = 1;
    User().CreateAngel(0);
    AngelData& angel = *User().m_AngelInven.back();
    angel.m_iCurExp = ExpOf(5);
    angel.m_Percent = 57;
    // At level 5 the angel has 10 + 5 * 1 = 15, and 57 percent of that is 8.55, cut to 8. With
    // none chosen, an owned angel gives nothing.
    for (const auto& [chosen, bonus] : {std::pair{angel.m_id, 8}, {UserData::None, 0}}) {
        User().m_CurSelectedAngelIndex = chosen;
        Main::m_AngelStat->UpdateStat();
        EXPECT_EQ(Main::m_AngelStat->fAddDemgam, bonus);
    }
}

TEST_F(GearStatTest, TheFirstFourSetRowsThatACharacterEarnsAreActive) {
    // Wildheart's rows 5 to 8 need 2, 5, 7 and 10 pieces, and Moonguard's row 2 needs 3.
    Wear(1, 0, {16});
    // One piece on each of two characters: counted together they would meet the row that needs 2.
    Wear(2, 0, {17});
    EXPECT_THAT(ActiveSets(1), Each(EquipStat::NoSet));

    // Character 1 now wears ten pieces, seven for one set and three for the other. That meets rows
    // 5 to 7 and row 2 but not row 8, and the piece worn twice counts twice.
    Wear(1, 1, {17, 18, 19, 20, 21, 22, 14, 15, 15});
    EXPECT_THAT(ActiveSets(1), ElementsAre(2, 5, 6, 7));
    EXPECT_TRUE(Main::m_EquipStat->isExistActiveSet(1, 7));
    EXPECT_FALSE(Main::m_EquipStat->isExistActiveSet(2, 7));

    // A row that needs no pieces is earned by everyone. It comes first in the table, so it takes
    // the first of the four places and pushes row 7 out for character 1.
    Tables().Find_SET_Table(0)->m_iNeedSet = 0;
    EXPECT_THAT(ActiveSets(1), ElementsAre(0, 2, 5, 6));
    EXPECT_THAT(ActiveSets(2), ElementsAre(0, -1, -1, -1));
}

TEST_F(GearStatTest, APetGivesAsManyPassivesAsItsRankToItsElement) {
    for (PetTable& pet : Tables().m_PET) pet.m_CurRank = 0;
    for (int type = 0; type < PassiveType::Count; ++type) {
        Tables().Find_PSV_Table(type)->m_Type = type;
        // Only the second grade has a value, 10 plus the type, so a pet of grade 2 must read the
        // entry at index 1.
        Tables().Find_PSV_Table(type)->m_GradeValue = {0, static_cast<float>(10 + type), 0, 0, 0};
    }
    PetTable& pet = *Tables().Find_PET_Table(0);
    pet.m_iElementType = 3;
    pet.m_iGrade = 2;
    pet.m_PassiveIndex = {0, 1, 0, 3, 2};
    // Rank 4 opens the first four passives, 0, 1, 0 and 3. Type 0 counts twice for 20, types 1 and
    // 3 give 11 and 13, and type 2 in the fifth place stays closed and gives 0.
    pet.m_CurRank = 4;

    PetStat& stat = *Main::m_PetStat;
    stat.UpdateStat();
    // The second call shows that the totals are built anew each time and do not add up.
    stat.UpdateStat();
    EXPECT_THAT(stat.m_AddATK, ElementsAre(0, 0, 0, 20));
    EXPECT_THAT((std::array{stat.m_AddHP[3], stat.m_AddMP[3], stat.m_AddAS[3]}), ElementsAre(11, 0, 13));
    EXPECT_EQ(TextOf("PetListWindow.m_PartyStatLabel[7]"), "HP +11");
}

}  // namespace
