#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class NormalChatting_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_addnormalchat(std::string_view, std::string_view) {}
    void RES_getnormalchat(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};

// PENDING
class ClanChatting_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_addclanchat(std::string_view, std::string_view) {}
    void RES_getclanchat(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
