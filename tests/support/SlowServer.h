#pragma once

#include <string>
#include <string_view>

// A server that answers only when the test says so.
class SlowServer {
public:
    SlowServer();
    ~SlowServer();

    // Takes the request that the game has sent, gives its JSON, and replies "operation?result&payload".
    std::string Answer(std::string_view text);

    std::string url;

private:
    int m_Socket;
};
