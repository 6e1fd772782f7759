#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponEnchantWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class EquipEnchantWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class AngelEnchantWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
