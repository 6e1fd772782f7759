#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class PetCharManager : public Behaviour {
public:
};

// PENDING
class EnemyPetCharManager : public Behaviour {
public:
};
