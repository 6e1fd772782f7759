#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class StageWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void ClickLobbyBtn() {}
    void ClickChangeCharBtn(int) {}
    bool m_isVisible = false;
};
