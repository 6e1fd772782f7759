#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyStageSkillManager : public Behaviour {
public:
};

// PENDING
class EnemyStageSkillManager : public Behaviour {
public:
};
