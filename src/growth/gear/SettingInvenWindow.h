#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponSettingInvenWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class EquipSettingInvenWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
