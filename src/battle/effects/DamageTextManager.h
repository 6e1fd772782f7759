#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class DamageTextManager : public Behaviour {
public:
    void AddDamageText(int, bool) {}
};
