#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class ResetBoxWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class ResetRaidBoxWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
