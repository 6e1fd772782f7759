#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class Clan_ClanList_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getclanlist(std::string_view, std::string_view) {}
    void RES_searchclanlist(std::string_view, std::string_view) {}
    void RES_addwantclanmember(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
