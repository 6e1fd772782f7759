#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class RefineWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
};
