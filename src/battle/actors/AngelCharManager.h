#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class AngelCharManager : public Behaviour {
public:
};

// PENDING
class EnemyAngelCharManager : public Behaviour {
public:
};
