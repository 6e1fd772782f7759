#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class EnemyCharHPBar : public Behaviour {
public:
};
