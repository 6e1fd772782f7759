#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyStat : public Behaviour {
public:
    void ResetStat() {}
    void ResetHP() {}
    float m_CurAttackStr = 1;
    float m_MaxHP = 1;
    float m_AttackSpeed = 1;
    float m_MaxMP = 1;
    float m_SkillCool = 1;
    float m_CurCriPer = 1;
    float m_Damgam = 1;
    int m_iLevel = 1;
};
