#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponInfoWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class EquipInfoWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
