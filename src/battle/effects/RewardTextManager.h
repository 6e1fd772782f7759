#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class RewardTextManager : public Behaviour {
public:
    void AddPoint(int) {}
};
