#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class RaidBossManager : public Behaviour {
public:
    void SetHPAndATK(int, int64_t) {}
    int64_t m_CurBossHP = 0;
};
