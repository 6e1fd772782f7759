#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class LobbyWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void ClickTownStage() {}
    void UpdateMailCnt() {}
    void UpdateACVCnt() {}
    bool m_isVisible = false;
};
