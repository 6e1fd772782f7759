#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Call.h"
#include "server/Server.h"
#include "server/areas/Lobby.h"

namespace server {

// Opens a request's envelope, finds out who sent it, runs its operation in a transaction and seals the reply.
class Dispatcher {
public:
    // Throws when the tables or the database cannot be used.
    explicit Dispatcher(const Options& options);

    // Nothing when the text is not a request sealed with the server's key.
    std::optional<std::string> Answer(std::string_view sealed);

private:
    std::string ReplyText(const Request& request);
    Reply Run(std::string_view name, const Request& request);

    Keys m_Keys;
    Clock m_Clock;
    Tables m_Tables;
    Database m_Database;
    Lobby m_Lobby;
    Operations m_Operations;
};

}  // namespace server
