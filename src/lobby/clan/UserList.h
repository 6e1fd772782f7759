#pragma once

#include <string>
#include <vector>

#include "core/record/SharedRecords.h"
#include "engine/base/Format.h"

// Other players in the order they arrived, each of them once.
class UserList {
public:
    // One who is listed already moves to the end.
    void Add(const FriendData& user) {
        Remove(user.m_UserID);
        m_Users.push_back(user);
    }
    void Remove(const std::string& userId) {
        std::erase_if(m_Users, [&](const FriendData& user) { return user.m_UserID == userId; });
    }
    void Clear() { m_Users.clear(); }

    const std::vector<FriendData>& Users() const { return m_Users; }

private:
    std::vector<FriendData> m_Users;
};

inline std::string BattleRatingText(const FriendData& user) {
    return Format("최대공격력 {0:N0}", user.m_MaxATK);
}
