/*
 * Plays the server in the same thread as the game's client, so a reply comes only when the test
 * calls Answer. That call takes turns between polling the client and reading the socket until the
 * request can be decrypted, then sends one sealed reply and closes the connection.
 */
#include "support/SlowServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Game.h"
#include "platform/Cipher.h"
#include "platform/Platform.h"

namespace {

// Nothing until the whole request is there.
std::optional<std::string> JsonOf(std::string request) {
    const size_t start = request.find("\r\n\r\ndata=");
    if (start == std::string::npos) return std::nullopt;
    std::string sealed = request.substr(request.find('=', start) + 1);
    // Turns %2B into a plus sign, three characters into one. The step past the decoded character
    // keeps a percent sign made from %25 from being read as another escape.
    for (size_t at = 0; (at = sealed.find('%', at)) != std::string::npos; ++at) {
        sealed.replace(at, 3, 1, static_cast<char>(std::strtol(sealed.substr(at + 1, 2).c_str(), nullptr, 16)));
    }
    return Cipher::Decrypt(sealed, Main::m_Platform->keys.cipher);
}

}  // namespace

SlowServer::SlowServer() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at zero, so the system picks a free one, which getsockname then reads back
    // for the url.
    if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, 8) != 0) throw std::runtime_error("cannot listen");
    getsockname(m_Socket, generic, &size);
    url = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
}

SlowServer::~SlowServer() {
    close(m_Socket);
}

std::string SlowServer::Answer(std::string_view text) {
    constexpr int patience = 30'000;
    int connection = -1;
    std::string request;
    // The game's client only moves while it is polled.
    for (int tries = 0; !JsonOf(request); ++tries, usleep(1000)) {
        if (tries > patience) throw std::runtime_error("no request came");
        Main::m_Platform->http.Poll();
        // The listening socket does not block, so this gives -1 until the client connects. recv
        // then fails as well, and max turns its -1 into zero bytes to append.
        if (connection < 0) connection = accept(m_Socket, nullptr, nullptr);
        char bytes[4096];
        request.append(bytes, std::max<ssize_t>(0, recv(connection, bytes, sizeof bytes, MSG_DONTWAIT)));
    }

    const std::string body = *Cipher::Encrypt(text, Main::m_Platform->keys.cipher);
    const std::string reply = Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body);
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
    return *JsonOf(request);
}
