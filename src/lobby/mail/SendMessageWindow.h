#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class SendMessageWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_sendmessage(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
