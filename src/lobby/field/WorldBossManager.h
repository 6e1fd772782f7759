#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WorldBossManager : public Behaviour {
public:
    void Init() {}
};
