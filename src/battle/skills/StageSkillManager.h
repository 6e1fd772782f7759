#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyStageSkillManager : public Behaviour {
public:
    void Reset() {}
    void UpdateWindow() {}
};

// PENDING
class EnemyStageSkillManager : public Behaviour {
public:
    void Reset() {}
    void UpdateWindow() {}
};
