#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MonsterHPBar : public Behaviour {
public:
};
