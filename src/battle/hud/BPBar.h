#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class BPBar : public Behaviour {
public:
    void UpdateBP(bool) {}
};
