/*
 * Measures how heroes, monsters, opponents and pets wound each other, in running fights where the
 * tests overwrite stats and table rows and watch HP fall. Enter hands over a fight whose current
 * hero is held back by m_isAttacking, so its blows land when a test asks for them or lets go of
 * that flag. What entering reads from the rows and the opponent's snapshot has to be changed
 * beforehand; the enemy's own values have to be set afterwards, as entering writes them.
 */
#include "FightTest.h"
#include "battle/actors/PetCharManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/Skill00.h"
#include "battle/skills/StageSkillManager.h"
#include "growth/gear/GearStat.h"
#include "playtest/Inspector.h"

using enum STAGESTATE;

class Fighters : public FightTest {
protected:
    // At this size a float moves in steps of 64, so exact damage relies on the enemy's HP being
    // kept in double.
    static constexpr double DummyHP = 1e9;
    // m_CurCriPer scales a chance and is no percentage: at 2 the tests expect 12 percent of
    // criticals. Below zero no roll succeeds.
    static constexpr float NeverCritical = -1;
    static constexpr float AlwaysCritical = 100;

    // A monster that neither dies nor strikes back.
    void FaceDummy() {
        Enter(StageType::Normal);
        Enemy().SetMaxHP(DummyHP);
        Enemy().m_CurAttackInterval = 0;
        Hero().m_CurAttackStr = 1000;
        Hero().m_CurCriPer = NeverCritical;
    }

    // An opponent too low in level for any skill.
    void FaceOpponent() {
        Enemy().m_PvPData.m_iLevel.fill(0);
        Enemy().m_PvPData.m_PvPCri.fill(NeverCritical);
        Enter(StageType::PvP);
    }

    // Holds after FaceDummy alone, which sets the HP that this counts from.
    static double Dealt() { return DummyHP - Enemy().m_CurHP; }

    // The flag is lowered for the one call and raised again, so no automatic swing mixes in. The
    // damage lands inside NormalAttack, without a frame passing.
    static double DamageOfOneSwing() {
        const double before = Enemy().m_CurHP;
        Hero().m_isAttacking = false;
        Party().NormalAttack();
        Hero().m_isAttacking = true;
        return before - Enemy().m_CurHP;
    }

    float TimeToNextHit() {
        return RunUntil([before = Enemy().m_CurHP] { return Enemy().m_CurHP < before; });
    }

    static void WearSets(int first, int second = -1) {
        Main::m_EquipStat->m_CurActiveSetIndex[0] = first;
        Main::m_EquipStat->m_CurActiveSetIndex[1] = second;
    }
};

TEST_F(Fighters, StatsFollowTheLevelSetsAndSkinsAndOnlyEverClipTheHP) {
    LevelTable& level = *Tables().Find_LVT_Table(1);
    level.m_iMyATK = 1000;
    level.m_iMyHP = 20000;
    SkinTable& skin = *Tables().m_SKN.FindIf([](SkinTable& row) { return row.CharType == 0 && row.NeedJewel > 0; });
    skin.m_isBuy = 1;
    // Sets 0 and 9 now count as complete with no piece worn. The bonuses add a flat 20,000 HP,
    // hence 40,000 at a level HP of 20,000 and 20,010 at one of 10. The skin is character 0's,
    // which puts it 100 attack ahead of character 1.
    for (const int set : {0, 9}) Tables().Find_SET_Table(set)->m_iNeedSet = 0;
    const float hp = Hero().m_CurHP;
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    EXPECT_EQ(Hero().m_CurAttackStr, 3600);
    EXPECT_EQ(Main::m_MyStat[1]->m_CurAttackStr, 3500);
    EXPECT_EQ(Hero().m_MaxHP, 40000);
    EXPECT_EQ(Hero().m_CurHP, hp);

    // Recomputing raised the maximum without healing; once the HP are full, a lower maximum cuts
    // them down to it.
    Hero().ResetHP();
    level.m_iMyHP = 10;
    Hero().ResetStat();
    EXPECT_EQ(Hero().m_CurHP, 20010);

    // 100 + 12.7 + 0.5 = 113.2, and the fraction goes after the sum; cutting each part first would
    // give 112.
    Main::m_WeaponStat->fAddMP[0] = 12.7f;
    Main::m_AngelStat->fAddMP = 0.5f;
    Hero().SetMaxMP();
    EXPECT_EQ(Hero().m_CurMP, 113);
}

TEST_F(Fighters, PercentBonusesOfWeaponsAndEquipmentAddUpToOneFactor) {
    WeaponTable& weapon = *Tables().Find_WPT_Table(0);
    EquipTable& piece = *Tables().Find_EQP_Table(0);
    weapon.m_BuffValue.fill(20);
    piece.m_iBuffValue = 30;
    piece.m_PerLevelValue = 0;
    User().CreateWeapon(0);
    User().CreateEquip(0);
    User().m_WeaponDeckList[0] = User().m_WeaponInven.back()->m_id;
    User().m_EquipDeckList[0] = User().m_EquipInven.back()->m_id;

    const std::pair<int, float MyStat::*> factors[] = {{BuffType::AttackSpeed, &MyStat::m_AttackSpeed},
                                                       {BuffType::CoolTime, &MyStat::m_SkillCool},
                                                       {BuffType::Critical, &MyStat::m_CurCriPer},
                                                       {BuffType::DamageReduction, &MyStat::m_Damgam}};
    // 20 and 30 percent make 1.5, where multiplying would give 1.2 * 1.3 = 1.56. In each round
    // weapon and piece share one kind, and the other three factors have to stay at 1.
    for (const auto& worn : factors) {
        weapon.m_iBuffType = piece.m_iBuffType = worn.first;
        Hero().ResetStat();
        for (const auto& [type, factor] : factors) EXPECT_EQ(Hero().*factor, type == worn.first ? 1.5f : 1) << type;
    }
}

TEST_F(Fighters, ThePartyRegeneratesOnePercentASecondWhileItFightsUnlessItIsDown) {
    FaceDummy();
    Hero().m_CurHP = 500;
    Hero().m_CurMP = 0;
    Main::m_MyStat[1]->AddHP(-Deadly);
    // Ten ticks of one percent, with a frame to spare for each: HP go from 500 to 600 of 1,000 and
    // MP from 0 to 10.
    Step(10 * (1 + Frame));
    EXPECT_NEAR(Hero().m_CurHP, 600, 10);
    EXPECT_NEAR(Hero().m_CurMP, 10, 1);
    EXPECT_EQ(Main::m_MyStat[1]->m_CurHP, 0);

    Leave();
    Hero().m_CurMP = 0;
    Step(3);
    EXPECT_EQ(Hero().m_CurMP, 0) << "nothing regenerates outside a fight";
}

TEST_F(Fighters, BuffsOfAKindDoNotAddUp) {
    FaceDummy();
    EXPECT_EQ(DamageOfOneSwing(), 1000);
    Hero().m_fEquip6BuffLeftTime = 30;
    EXPECT_EQ(DamageOfOneSwing(), 1300);
    // The larger buff replaces the smaller: 1,500, not 1,800 or 1,950. A critical then doubles
    // that.
    Hero().m_fEquip12BuffLeftTime = 30;
    EXPECT_EQ(DamageOfOneSwing(), 1500);
    Hero().m_CurCriPer = AlwaysCritical;
    EXPECT_EQ(DamageOfOneSwing(), 3000);

    Hero().m_isAttacking = false;
    // The first wait ends on a swing, so that the next one measures a whole interval.
    TimeToNextHit();
    EXPECT_NEAR(TimeToNextHit(), 1, 0.05);
    // Two haste buffs halve the interval just once. Their 0.9 seconds cover the swing at 0.5; the
    // remaining 0.4 do not reach another, so the next takes the full second.
    Hero().m_fEquip3BuffLeftTime = Hero().m_fEquip10BuffLeftTime = 0.9f;
    EXPECT_NEAR(TimeToNextHit(), 0.5, 0.05);
    EXPECT_NEAR(TimeToNextHit(), 1, 0.05) << "the buffs have run out";
}

TEST_F(Fighters, ABuffRunsForItsTimeAlsoWhileNobodyFights) {
    FaceDummy();
    Hero().m_fEquip3BuffLeftTime = 30;
    Leave();
    Step(30);
    FaceDummy();
    EXPECT_EQ(Hero().m_fEquip3BuffLeftTime, 0) << "half a minute in the town";

    Hero().m_fEquip6BuffLeftTime = 2.5f;
    Main::m_StageWindow->ClickBossSpawnBtn();
    RunUntil(PLAYING);
    EXPECT_EQ(Hero().m_fEquip6BuffLeftTime, 0) << "the entrance of a boss";
}

TEST_F(Fighters, SwingsVaryAndRollTheirChances) {
    constexpr int Swings = 2000;
    FaceDummy();
    WearSets(10);
    Hero().m_CurCriPer = 2;
    const Model& figure = *Inspector::FieldOf(Party(), "m_Animator")->Get<Model>();
    int criticals = 0;
    int buffs = 0;
    // Expected are 240 criticals and 100 buffs, and the margins are over three standard
    // deviations, about 14.5 and 9.7. Taking the buff away after each swing lets the next roll
    // show.
    for (int swing = 0; swing < Swings; ++swing) {
        const std::string lastMove(figure.State());
        criticals += DamageOfOneSwing() == 2000;
        buffs += std::exchange(Hero().m_fEquip10BuffLeftTime, 0) == 40;
        ASSERT_NE(figure.State(), lastMove);
        ASSERT_TRUE(figure.State().starts_with("chr4_attack"));
    }
    EXPECT_NEAR(criticals, 0.12 * Swings, 50);
    EXPECT_NEAR(buffs, 0.05 * Swings, 35);
}

TEST_F(Fighters, AGuardedMonsterIgnoresHitsThatStillHealAndPush) {
    FaceDummy();
    WearSets(1, 4);
    Hero().m_CurHP = 100;
    Foe().StartGodMode();
    EXPECT_EQ(DamageOfOneSwing(), 0);
    EXPECT_EQ(Hero().m_CurHP, 140);
    EXPECT_EQ(Party().m_fHitBgforce, 1500);
}

TEST_F(Fighters, AMonsterWalksInAndIsKnockedBack) {
    FaceDummy();
    EXPECT_GT(Foe().m_fHickBackForce, 240);
    // The first hit stops the walk-in at 50; from there the value takes 1.3 seconds to sink to
    // -80, and the second hit lifts it by 40.
    Hit(1);
    EXPECT_EQ(Foe().m_fHickBackForce, 50);
    EXPECT_NEAR(RunUntil([] { return Foe().m_fHickBackForce == -80; }), 1.3, 0.05);
    Hit(1);
    EXPECT_EQ(Foe().m_fHickBackForce, -40);
}

TEST_F(Fighters, AMonstersSwingLandsLateAndOnlyWhileTheFightRuns) {
    // A tenth of 255 is 25.5, and the hero's factor of 1.5 divides it to 17. The swing is due
    // after 2 seconds and lands half a second later.
    Tables().Find_LVT_Table(1)->m_iBossATK = 255;
    Enter(StageType::Normal);
    Hero().m_Damgam = 1.5f;
    EXPECT_NEAR(RunUntil([] { return Hero().m_CurHP < Hero().m_MaxHP; }), 2.5, 0.1);
    EXPECT_FLOAT_EQ(Hero().m_CurHP, Hero().m_MaxHP - 17);

    // No frame runs between the two blows: the first ends the fight within the call, so the second
    // no longer counts.
    Foe().EndGodMode();
    Hit(Deadly);
    Party().AddDamage(nullptr, Deadly);
    EXPECT_EQ(Stage().m_StageState, SUCCESS);
    EXPECT_GT(Hero().m_CurHP, 0);
}

TEST_F(Fighters, AnEnemysValuesFollowItsLevelRowAndTheKindOfFight) {
    const struct {
        StageType type;
        bool hasBossHP;
        float attackShare;
        float interval;
    } cases[] = {{StageType::Normal, false, 0.1f, 2},
                 {StageType::Normal_Boss, true, 1, 2},
                 {StageType::SpecialBoss, true, 1, 2},
                 {StageType::RankingBoss, true, 0, 0},
                 {StageType::RankingBoss2, true, 1, 2}};
    User().MinMaxMonsterHP = 1e30f;
    for (const auto& [type, hasBossHP, attackShare, interval] : cases) {
        Enter(type);
        const LevelTable& row = *Enemy().m_pLVT;
        EXPECT_EQ(row.m_iLevel, Enemy().m_iLevel);
        EXPECT_EQ(Enemy().m_MaxHP, hasBossHP ? row.m_iBossHP : row.m_iNormalEnemyHP) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(Enemy().m_CurAttackStr, static_cast<float>(row.m_iBossATK) * attackShare);
        EXPECT_EQ(Enemy().m_CurAttackInterval, interval);
        if (type == StageType::Normal) {
            EXPECT_EQ(User().MinMaxMonsterHP, Enemy().m_MaxHP) << "the weakest yet";
        }
        Leave();
    }
}

TEST_F(Fighters, ASwitchLocksTheNewcomerForAMoment) {
    FaceDummy();
    Party().ChangeCurSlotIndex(1);
    EXPECT_NEAR(RunUntil([] { return !Main::m_MyStat[1]->m_isAttacking; }), 0.4, 0.05);
    EXPECT_EQ(Inspector::FieldOf(Party(), "m_Animator")->Get<Model>()->State(), "chr2_appear_0");
}

TEST_F(Fighters, ASkillSplitsItsDamageOverHitsThatOutlastASwitch) {
    SkillTable& skill = *Tables().Find_SKT_Table(0);
    skill.m_AttackCnt = 5;
    skill.m_SkillATKMultiple = 3;
    skill.m_AttackFrame = 30;
    skill.m_EndFrame = 36;
    FaceDummy();
    Hero().m_AttackSpeed = 1.5f;
    Hero().m_fEquip12BuffLeftTime = 30;
    // With no attack of its own the newcomer would turn the remaining hits into 0, so their damage
    // shows that the caster's strength is used.
    Main::m_MyStat[1]->m_CurAttackStr = 0;

    Main::m_MyStageSkillManager->m_Skill00[0]->UseSkill();
    // One hit is 1,000 * 3 / 5 = 600: the buff that gave swings half as much again is not applied
    // to the skill. Criticals are settled hit by hit, so raising the chance after the first hit
    // makes the four later ones 1,200 each.
    EXPECT_NEAR(TimeToNextHit(), 0.333, 0.05);
    EXPECT_EQ(Dealt(), 600);
    Hero().m_CurCriPer = AlwaysCritical;
    Party().ChangeCurSlotIndex(1);
    Step(1);
    EXPECT_EQ(Dealt(), 600 + 4 * 1200);
    EXPECT_FALSE(Main::m_MyStat[0]->m_isAttacking);
}

TEST_F(Fighters, ASummonedPetStrikesTwiceASecondForTenSeconds) {
    FaceDummy();
    WearSets(8);
    DamageOfOneSwing();
    Step(5);
    // A swing while the pet is out does not prolong its stay: it leaves 5 seconds later, 10 in
    // all. The two swings' 2,000 are taken off, and about 19 strikes are left.
    DamageOfOneSwing();
    EXPECT_NEAR(RunUntil([] { return Main::m_PetCharManager->m_CurShowPetIndex == BattlePet::None; }), 5, 0.1);
    EXPECT_NEAR((Dealt() - 2000) / Tables().Find_LVT_Table(200)->m_iMyATK, 19, 1);
}

TEST_F(Fighters, AnOpponentFightsByItsSnapshot) {
    PvPData& opponent = Enemy().m_PvPData;
    // Speed 1.25 gives a blow every 1 / 1.25 = 0.8 seconds, and the factor of 2 halves a hit of
    // 100: 1,003 - 50 = 953.
    opponent.m_PvPAS[0] = 1.25f;
    opponent.m_PvPDamgam[0] = 2;
    opponent.m_PvPActiveSetIndex[3] = 7;
    opponent.m_SkinIndex[0] = 99;
    FaceOpponent();
    EXPECT_EQ(EnemyModel().State().back(), '0') << "an unknown skin shows as the first";

    const auto timeToNextBlow = [this] {
        return RunUntil([before = Hero().m_CurHP] { return Hero().m_CurHP < before - 50; });
    };
    EXPECT_NEAR(timeToNextBlow(), 0.8, 0.05);
    EXPECT_EQ(Hero().m_CurHP, Hero().m_MaxHP - 100);
    EXPECT_LT(Party().m_fHitBgforce, 0);
    EXPECT_EQ(Enemy().m_CurHP, 1003) << "its set heals it, even above the maximum";
    Hit(100);
    EXPECT_EQ(Enemy().m_CurHP, 953);

    Enemy().m_isAttacking = true;
    Step(2);
    Enemy().m_isAttacking = false;
    EXPECT_LT(timeToNextBlow(), 0.05) << "the swing that fell due during a cast follows at once";
}

TEST_F(Fighters, AnOpponentCharacterFightsWithoutTheBuffsOfTheOneBefore) {
    Enemy().m_PvPData.m_PvPAS.fill(1.25f);
    // Both fights use the same EnemyStat, so buffs left on it would carry over. They would show as
    // a blow sooner than 0.8 seconds or stronger than 100.
    const auto buffOpponent = [] {
        for (float* left : {&Enemy().m_fEquip3BuffLeftTime, &Enemy().m_fEquip6BuffLeftTime,
                            &Enemy().m_fEquip10BuffLeftTime, &Enemy().m_fEquip12BuffLeftTime}) {
            *left = 30;
        }
    };
    const auto expectPlainBlow = [this](std::string_view after) {
        const float before = Hero().m_CurHP;
        EXPECT_NEAR(RunUntil([before] { return Hero().m_CurHP < before; }), 0.8, 0.05) << after;
        EXPECT_NEAR(before - Hero().m_CurHP, 100, 2) << after;
    };

    FaceOpponent();
    buffOpponent();
    Leave();
    FaceOpponent();
    expectPlainBlow("a new fight");
    Leave();

    Enter(StageType::Tournament2);
    buffOpponent();
    KillEnemy();
    RunUntil(PLAYING);
    expectPlainBlow("the next character of a tournament");
}

TEST_F(Fighters, AnOpponentsSkillAndPetHitTheParty) {
    SkillTable& skill = *Tables().Find_SKT_Table(0);
    skill.m_AttackCnt = 1;
    skill.m_SkillATKMultiple = 3;
    skill.m_HitBackForce = 400;
    Tables().Find_LVT_Table(200)->m_iMyATK = 1000;
    FaceOpponent();

    Main::m_EnemyStageSkillManager->m_Skill00[0]->UseSkill();
    RunUntil([] { return Hero().m_CurHP < Hero().m_MaxHP; });
    EXPECT_EQ(Hero().m_CurHP, Hero().m_MaxHP - 300);
    EXPECT_EQ(Party().m_fHitBgforce, -400);

    // The opponent's own blows now cost nothing, so the loss beyond the skill's 300 is the pet's
    // 200.
    Enemy().m_PvPData.m_PvPATK[0] = 0;
    Main::m_EnemyPetCharManager->Spawn_Pet(51, 10);
    Step(0.7f);
    EXPECT_NEAR(Hero().m_CurHP, Hero().m_MaxHP - 500, 2);
}
