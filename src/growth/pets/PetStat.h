#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class PetStat : public Behaviour {
public:
    void UpdateStat() {}
    std::array<float, 4> m_AddATK{};
    std::array<float, 4> m_AddHP{};
    std::array<float, 4> m_AddMP{};
    std::array<float, 4> m_AddAS{};
};
