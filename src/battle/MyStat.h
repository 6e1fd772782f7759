#pragma once

#include "battle/FighterStat.h"

// The fighting values of one party character.
class MyStat : public FighterStat {
public:
    static void Describe(Schema<MyStat>& schema);

    // Rebuilds everything from the level, the pets, the gear and the skins. HP is only clipped, never refilled.
    void ResetStat();
    // Also fills the MP.
    void SetMaxMP();
    // Fills HP and MP, and makes every skill ready.
    void ResetHP();
    // A character that is down takes neither damage nor healing.
    void AddHP(float amount) override;
    void AddMP(float amount) override;

    bool isCritical() const { return RollCritical(m_CurCriPer); }
    static float GetAddMPValue();

    int m_SlotIndex = 0;
    float m_CurHP = 0;
    float m_MaxHP = 0;
    int m_UseSkillIndex = 0;

    // Factors, which are 1 without any bonus.
    float m_AttackSpeed = 0;
    float m_SkillCool = 0;  // Divides the cool-downs.
    float m_CurCriPer = 0;
    float m_Damgam = 0;  // Divides the damage taken.

private:
    void Update() override;

    void SumAttackAndHP();
    void SumFactors();
};
