#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class Clan_CreateClan_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_createclan(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
