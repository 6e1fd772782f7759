#pragma once

#include "engine/scene/Behaviour.h"

struct PetTable;

// PENDING
class MonsterHPBar : public Behaviour {
public:
    void Reset() {}
    void Init(const PetTable&) {}
};
