#pragma once

#include "core/tables/GrowthTables.h"
#include "engine/scene/Behaviour.h"

// PENDING
class WeaponInfoWindow : public Behaviour {
public:
    void OpenWindow(const WeaponTable*) {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class EquipInfoWindow : public Behaviour {
public:
    void OpenWindow(const EquipTable*) {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
