#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class PetStat : public Behaviour {
public:
};
