#pragma once

#include "engine/scene/Behaviour.h"

// What the values of a party character and of the enemy have in common.
class FighterStat : public Behaviour {
public:
    static constexpr float BaseMP = 100;

    // One roll, for a fighter with this critical factor.
    static bool RollCritical(float criticalFactor);

    // A negative amount is damage.
    virtual void AddHP(float amount) = 0;
    virtual void AddMP(float amount);

    // An automatic attack's damage and pace under the running buffs. Two buffs of a kind never add up.
    float BuffedDamage(float attack) const;
    float AttackInterval(float attackSpeed) const;

    int m_iLevel = 0;
    float m_CurMP = BaseMP;
    float m_MaxMP = BaseMP;
    float m_CurAttackStr = 0;
    double m_LastAttackTime = 0;
    bool m_isAttacking = false;  // Entering or casting: no automatic attack and no skill meanwhile.

    // Seconds left of the buffs that the equipment sets of these numbers give.
    float m_fEquip6BuffLeftTime = 0;
    float m_fEquip3BuffLeftTime = 0;
    float m_fEquip10BuffLeftTime = 0;
    float m_fEquip12BuffLeftTime = 0;

protected:
    // One frame of regeneration, and of the buffs running out.
    void Recover(double maxHP);
    // One frame of the buffs running out.
    void WearOffBuffs();

private:
    float m_AutoAddMPTime = 0;
    float m_AutoAddHPTime = 0;
};
