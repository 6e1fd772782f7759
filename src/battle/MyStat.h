#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyStat : public Behaviour {
public:
    void ResetStat() {}
    void ResetHP() {}
};
