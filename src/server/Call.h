#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/KeyFile.h"
#include "server/Database.h"
#include "server/Reply.h"
#include "server/Request.h"
#include "server/Tables.h"

namespace server {

class Lobby;

inline constexpr int64_t NoClan = -1;

// The sender of a request as the server knows them, whatever the request claims.
struct Player {
    int64_t id = 0;
    int64_t friendCode = 0;
    std::string nickname;
    int64_t clan = NoClan;
    std::string clanName;
    bool isMaster = false;
    // Set by the operators. Such a player's client reports no ladder win and no time-attack run.
    bool isFlagged = false;
};

// All that an operation works with. It runs inside one transaction.
struct Call {
    Database& db;
    const Tables& tables;
    const Keys& keys;
    Lobby& lobby;
    const Request& request;
    double exactTime = 0;
    int64_t now = 0;
    Player player;
};

// By the name that a request gives under "select".
using Operations = std::map<std::string, std::function<Reply(Call&)>, std::less<>>;

}  // namespace server
