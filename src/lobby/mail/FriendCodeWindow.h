#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class FriendCodeWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_recomfriend(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
