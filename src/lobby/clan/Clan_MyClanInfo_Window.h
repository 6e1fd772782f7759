#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class Clan_MyClanInfo_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_myclaninfo(std::string_view, std::string_view) {}
    void RES_leaveclan(std::string_view, std::string_view) {}
    void RES_getclanreward(std::string_view, std::string_view) {}
    Routine REQ_leaveclan() { co_return; }
    Routine REQ_myclaninfo() { co_return; }
    bool m_isVisible = false;
};
