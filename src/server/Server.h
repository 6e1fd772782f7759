#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/KeyFile.h"
#include "server/Clock.h"

namespace server {

struct Options {
    std::filesystem::path database;  // Made when it is missing.
    Keys keys;
    std::string listen = "127.0.0.1:0";  // HOST:PORT; port 0 picks a free one.
    Clock clock = SystemTime;
};

// The game server. It answers on a thread of its own from the moment it is started until it is destroyed.
class Server {
public:
    // On failure it gives nothing, and `error` is one line that says what is wrong.
    static std::unique_ptr<Server> Start(const Options& options, std::string& error);
    ~Server();

    // "http://HOST:PORT/"
    const std::string& Url() const;

private:
    struct Parts;

    explicit Server(const Options& options);

    std::unique_ptr<Parts> m_Parts;
};

}  // namespace server
