#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class EnemyStat : public Behaviour {
public:
};
