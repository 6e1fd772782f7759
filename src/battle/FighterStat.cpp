/*
 * Holds the rules that both sides of a fight share: critical rolls, buffed damage and pace, and
 * regeneration. The subclasses call Recover once a frame, and it heals through the virtual AddHP
 * and AddMP, so each side applies its own limits.
 */
#include "battle/FighterStat.h"

#include "battle/StageManager.h"
#include "core/Game.h"

namespace {

constexpr float BaseCriticalPercent = 6;
constexpr float Set6DamagePercent = 30;
constexpr float Set12DamagePercent = 50;

constexpr float RegenerationPeriod = 1;
constexpr float HPRegenerationPercent = 1;
constexpr float PvPHPRegenerationPercent = 0.1f;

bool IsRegenerationDue(float& gathered) {
    gathered += Time::Delta();
    if (gathered <= RegenerationPeriod) return false;
    // Time beyond the period is dropped, not carried over, so a long frame gives one portion only.
    gathered = 0;
    return true;
}

}  // namespace

bool FighterStat::RollCritical(float criticalFactor) {
    // A factor of 1.5 makes the chance 9 percent.
    return Random::Real(0, 100) <= BaseCriticalPercent * criticalFactor;
}

void FighterStat::AddMP(float amount) {
    m_CurMP = std::min(m_CurMP + amount, m_MaxMP);
}

float FighterStat::BuffedDamage(float attack) const {
    // The stronger buff is asked first: with both running, 100 becomes 150, not 180.
    if (m_fEquip12BuffLeftTime > 0) return attack + attack / 100 * Set12DamagePercent;
    if (m_fEquip6BuffLeftTime > 0) return attack + attack / 100 * Set6DamagePercent;
    return attack;
}

float FighterStat::AttackInterval(float attackSpeed) const {
    const bool isHastened = m_fEquip3BuffLeftTime > 0 || m_fEquip10BuffLeftTime > 0;
    // At a speed of 2 the interval is 0.5 seconds, or 0.25 while hastened.
    return (isHastened ? 0.5f : 1) / attackSpeed;
}

void FighterStat::Recover(double maxHP) {
    if (IsRegenerationDue(m_AutoAddMPTime)) AddMP(m_MaxMP / 100);
    if (IsRegenerationDue(m_AutoAddHPTime)) {
        const float percent = Main::m_StageManager->m_isPvPStage ? PvPHPRegenerationPercent : HPRegenerationPercent;
        AddHP(static_cast<float>(percent * maxHP / 100));
    }
    WearOffBuffs();
}

void FighterStat::WearOffBuffs() {
    for (float* left :
         {&m_fEquip6BuffLeftTime, &m_fEquip3BuffLeftTime, &m_fEquip10BuffLeftTime, &m_fEquip12BuffLeftTime}) {
        *left = std::max(0.f, *left - Time::Delta());
    }
}
