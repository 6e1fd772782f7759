#pragma once

#include "engine/scene/Behaviour.h"

struct ItemTable;

// PENDING
class ResetBoxWindow : public Behaviour {
public:
    void OpenWindow(ItemTable*) {}
    void CloseWindow() {}
    bool m_isVisible = false;
};

// PENDING
class ResetRaidBoxWindow : public Behaviour {
public:
    void OpenWindow(ItemTable*) {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
