#pragma once

#include "engine/scene/Behaviour.h"

struct FriendData;

// PENDING
class Clan_Member_Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_removeclanmember(std::string_view, std::string_view) {}
    Routine REQ_removeclanmember(std::string) { co_return; }
    void UpdateWindow() {}
    void AddMemberInfo(const FriendData&) {}
    bool m_isVisible = false;
};
