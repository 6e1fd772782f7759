#pragma once

#include "core/record/PvPData.h"
#include "engine/scene/Behaviour.h"

// PENDING
class EnemyStat : public Behaviour {
public:
    PvPData m_PvPData;
};
