#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class RaidBossManager : public Behaviour {
public:
};
