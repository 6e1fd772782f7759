#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class DestoryWeaponResultWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class DestoryEquipResultWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class DestoryAngelResultWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
