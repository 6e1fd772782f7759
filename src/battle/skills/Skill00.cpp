/*
 * Plays a cast on a timeline taken from the skill's row. UseSkill starts the animation and marks
 * the caster as attacking, then MainSkill schedules the burst of hits and the end of the move. The
 * subclasses differ in whose fighter casts. A row must be bound with SetData before the first
 * call.
 */
#include "battle/skills/Skill00.h"

#include "battle/FighterStat.h"
#include "battle/actors/HeroModel.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/effects/EffectPack.h"
#include "core/Game.h"
#include "core/SFXManager.h"

namespace {

constexpr float AnimationFramesPerSecond = 60;
constexpr float TimeBetweenHits = 0.07f;

}  // namespace

void SkillExecutor::UseSkill() {
    Fighter& caster = Caster();
    const Fighter::Hero hero = caster.HeroIn(m_pSKT->m_SlotIndex);
    caster.SetAnimationByPass(HeroSkillState(m_pSKT->m_SlotIndex, m_pSKT->m_AniName, hero.skin), 0);
    caster.SetPlaybackSpeed(hero.attackSpeed);
    // SkillSlotBase::TryToPay refuses further casts while this is set, so SkillAttackEnd has to
    // clear it on the same hero.
    hero.stat.m_isAttacking = true;
    MainSkill();
    Main::m_SFXManager->PlaySound(m_pSKT->m_CastingSound);
}

void SkillExecutor::MainSkill() {
    Caster().SkillEffects().PlayEffect(m_pSKT->m_CastingEffectName);
    const float speed = Caster().HeroIn(m_pSKT->m_SlotIndex).attackSpeed;
    // Frames count at 60 a second and shrink with attack speed: frame 30 at speed 2 comes after
    // 0.25 seconds.
    Invoke(m_pSKT->m_AttackFrame / AnimationFramesPerSecond / speed, [this] { SkillAttack1(); });
    Invoke(m_pSKT->m_EndFrame / AnimationFramesPerSecond / speed, [this] { SkillAttackEnd(); });
}

void SkillExecutor::SkillAttack1() {
    Caster().SkillEffects().PlayEffect(m_pSKT->m_HitEffectName);
    StartRoutine(MultiAttack());
    Main::m_SFXManager->PlaySound(m_pSKT->m_HitSound);
}

Routine SkillExecutor::MultiAttack() {
    // The total is fixed before the first hit and shared out: attack 100, multiple 3 and 5 hits
    // give 60 each, or 120 for a critical one.
    const float total = Caster().HeroIn(m_pSKT->m_SlotIndex).attack * m_pSKT->m_SkillATKMultiple;
    for (int hit = 0; hit < m_pSKT->m_AttackCnt; ++hit) {
        // Each call rolls anew, so one result serves both the damage and the flag.
        const bool isDoubled = isCritical();
        Caster().Strike(m_pSKT, total / m_pSKT->m_AttackCnt * (isDoubled ? 2 : 1), isDoubled);
        co_await WaitSeconds{TimeBetweenHits};
    }
}

void SkillExecutor::SkillAttackEnd() {
    Caster().HeroIn(m_pSKT->m_SlotIndex).stat.m_isAttacking = false;
}

bool SkillExecutor::isCritical() const {
    return FighterStat::RollCritical(Caster().HeroIn(m_pSKT->m_SlotIndex).criticalFactor);
}

Fighter& Skill00::Caster() const {
    return *Main::m_MyCharManager;
}

void Skill00PvP::UseSkill() {
    Log::Debug("skillindex = {0}", m_pSKT->m_Index);
    SkillExecutor::UseSkill();
}

Fighter& Skill00PvP::Caster() const {
    return *Main::m_MonsterCharManager;
}
