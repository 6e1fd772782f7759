#pragma once

#include "engine/scene/Behaviour.h"

struct FriendData;

// PENDING
class Clan_ClanMaster_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_addclanmember(std::string_view, std::string_view) {}
    void RES_removewantclanmember(std::string_view, std::string_view) {}
    void RES_removewantclanmemberall(std::string_view, std::string_view) {}
    void UpdateWindow() {}
    void AddWantJoinUserInfo(const FriendData&) {}
    bool m_isVisible = false;
};
