#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class NormalStageListWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void UpdateStageList() {}
    bool m_isVisible = false;
};
