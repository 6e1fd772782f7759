/*
 * Runs the automatic attack that both sides of a fight share. A subclass gathers time and asks
 * TakeSwingTurn; once that agrees, Swing plays a move, rolls the damage, hands it to the
 * subclass's Strike and lets the equipment sets react. Values are fetched through HeroIn when
 * needed, so a change of slot takes effect at once.
 */
#include "battle/actors/Fighter.h"

#include "battle/FighterStat.h"
#include "battle/actors/HeroModel.h"
#include "battle/actors/PetCharManager.h"
#include "core/Game.h"
#include "core/SFXManager.h"

namespace {

constexpr float PlainPush = 1500;
constexpr std::array<std::string_view, 3> SwingActions{"attack1", "attack2", "attack3"};

// What the equipment sets do on every automatic attack.
struct HealingSet {
    int set;
    float percentOfDamage;
};

struct BuffSet {
    int set;
    float FighterStat::*leftTime;
    float seconds;
};

// Pairs of set and percentage: set 1 gives back 3 percent of the damage, set 4 gives 1.
constexpr HealingSet HealingSets[] = {{1, 3}, {4, 1}, {7, 3}};
constexpr BuffSet BuffSets[] = {{6, &FighterStat::m_fEquip6BuffLeftTime, 30},
                                {3, &FighterStat::m_fEquip3BuffLeftTime, 30},
                                {10, &FighterStat::m_fEquip10BuffLeftTime, 40},
                                {12, &FighterStat::m_fEquip12BuffLeftTime, 30}};
constexpr int BuffPercent = 5;

constexpr int SummoningSet = 8;
constexpr int SummonedPet = 51;
constexpr float SummonSeconds = 10;

}  // namespace

float Fighter::PushOf(const SkillTable* skill) {
    return skill ? skill->m_HitBackForce : PlainPush;
}

void Fighter::SetAnimationByPass(std::string_view state, float start) {
    if (Model* figure = Figure()) figure->Play(state, start);
}

void Fighter::SetPlaybackSpeed(float speed) {
    if (Model* figure = Figure(); figure && speed != 0) figure->SetSpeed(speed);
}

void Fighter::PlayAction(std::string_view action, float start) {
    SetAnimationByPass(HeroState(m_CurSlotIndex, action, HeroIn(m_CurSlotIndex).skin), start);
}

bool Fighter::TakeSwingTurn() {
    const Hero hero = HeroIn(m_CurSlotIndex);
    if (m_AutoAttackUpdateTime <= hero.stat.AttackInterval(hero.attackSpeed)) return false;
    // The surplus is dropped rather than carried over, so a long wait earns one swing and not a
    // burst.
    m_AutoAttackUpdateTime = 0;
    return true;
}

void Fighter::Swing() {
    PlaySwing();
    const Hero hero = HeroIn(m_CurSlotIndex);
    const bool isCritical = FighterStat::RollCritical(hero.criticalFactor);
    // Buffs come before the doubling: a buffed 200 strikes for 400 when critical.
    const float damage = hero.stat.BuffedDamage(hero.attack) * (isCritical ? 2 : 1);
    Strike(nullptr, damage, isCritical);
    TriggerSets(hero.stat, damage);
}

// Never the same move twice in a row.
void Fighter::PlaySwing() {
    constexpr int Count = std::ssize(SwingActions);
    const int drawn = Random::Below(Count);
    // A repeated draw moves to the next clip, wrapping from the third to the first. The initial -1
    // matches no draw.
    iLastAttackIndex = drawn == iLastAttackIndex ? (drawn + 1) % Count : drawn;
    PlayAction(SwingActions[iLastAttackIndex], 0);
    Main::m_SFXManager->PlaySound(Blow::SwingSound);
}

void Fighter::TriggerSets(FighterStat& stat, float damage) {
    for (const HealingSet& healing : HealingSets) {
        // The base is the damage as rolled, before the target lowers it: 500 with set 1 heals 15.
        if (HasActiveSet(healing.set)) stat.AddHP(damage / 100 * healing.percentOfDamage);
    }
    for (const BuffSet& buff : BuffSets) {
        // The timer is set and not added to, so a second trigger renews the buff without stacking
        // it.
        if (HasActiveSet(buff.set) && Random::Below(100) < BuffPercent) stat.*buff.leftTime = buff.seconds;
    }
    // Unlike the buffs, the summons needs no roll and is asked for on each swing.
    if (HasActiveSet(SummoningSet)) Pet().Spawn_Pet(SummonedPet, SummonSeconds);
}
