#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MonsterCharManager : public Behaviour {
public:
};
