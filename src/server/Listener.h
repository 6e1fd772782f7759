#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace server {

// Takes form posts over HTTP. One thread serves every connection, so the handler never runs twice at once.
class Listener {
public:
    // Gets the value of the form's field "data" and gives the body of the reply, or nothing for a bad request.
    using Handler = std::function<std::optional<std::string>(std::string_view)>;

    // Throws when it cannot listen on this HOST:PORT.
    Listener(const std::string& address, Handler handler);
    Listener(const Listener&) = delete;
    ~Listener();

    const std::string& Url() const { return m_Url; }

private:
    Handler m_Handler;
    std::string m_Url;
    MHD_Daemon* m_Daemon = nullptr;
};

}  // namespace server
