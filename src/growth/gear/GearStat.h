#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponStat : public Behaviour {
public:
};

// PENDING
class EquipStat : public Behaviour {
public:
};

// PENDING
class AngelStat : public Behaviour {
public:
};
