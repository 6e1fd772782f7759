#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponStat : public Behaviour {
public:
};

// PENDING
class EquipStat : public Behaviour {
public:
    std::array<int, 16> m_CurActiveSetIndex{};
};

// PENDING
class AngelStat : public Behaviour {
public:
};
