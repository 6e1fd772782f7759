#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponSettingWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class EquipSettingWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
