/*
 * Runs a libmicrohttpd daemon on a socket opened here and hands each posted form value to the
 * handler. The library calls OnRequest several times for one request, and the pieces gather in an
 * Upload that hangs on the request's state pointer. Answer then turns the whole body into a reply,
 * and OnCompleted frees the Upload.
 */
#include "server/Listener.h"

#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace server {
namespace {

// 24 MiB, counted on the body as sent, with its escapes and the field name.
constexpr size_t LargestBody = 24 << 20;
constexpr unsigned MostConnections = 8192;
constexpr unsigned IdleSeconds = 120;

struct Upload {
    std::string body;
    bool isTooLarge = false;
};

[[noreturn]] void FailToListen(std::string_view address, std::string_view reason) {
    throw std::runtime_error(Format("cannot listen on {0}: {1}", address, reason));
}

// The socket is opened here because the library would not say why it could not.
int OpenSocket(const std::string& address) {
    const size_t colon = address.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : Parse<uint16_t>(address.substr(colon + 1));
    // An empty host is refused too, so ":8080" is no way to ask for every interface.
    if (!port || colon == 0) FailToListen(address, "expected HOST:PORT");
    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), ToText(*port).c_str(), &hints, &found)) {
        FailToListen(address, gai_strerror(code));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);

    const int yes = 1;
    // Only the first address found is tried.
    const int handle = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0 || setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(handle, found->ai_addr, found->ai_addrlen) != 0 || listen(handle, SOMAXCONN) != 0) {
        // Read before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        if (handle >= 0) close(handle);
        FailToListen(address, reason);
    }
    return handle;
}

// Asks the socket itself, so that for port 0 the URL names the port the system picked.
std::string PortOf(int handle) {
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    char port[NI_MAXSERV] = {};
    getsockname(handle, address, &size);
    getnameinfo(address, size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return port;
}

// The library copies the body, which dies with this call. Destroying the response only gives up
// this function's reference, as a queued response is held by the connection.
MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string body = {}) {
    MHD_Response* response = MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result Answer(MHD_Connection* connection, Upload& upload, const Listener::Handler& handler) {
    constexpr std::string_view Field = "data=";
    if (upload.isTooLarge) return Respond(connection, MHD_HTTP_CONTENT_TOO_LARGE);
    if (!upload.body.starts_with(Field)) return Respond(connection, MHD_HTTP_BAD_REQUEST);

    // Unescapes in place, so "a%2Bb" becomes "a+b" and the length shrinks from 5 to 3. The
    // handler's view points into the upload and must not outlive it.
    char* value = upload.body.data() + Field.size();
    auto reply = handler({value, MHD_http_unescape(value)});
    return reply ? Respond(connection, MHD_HTTP_OK, std::move(*reply)) : Respond(connection, MHD_HTTP_BAD_REQUEST);
}

// Called once for the headers, once for each piece of the body, and once more when the body is complete.
MHD_Result OnRequest(void* handler, MHD_Connection* connection, const char*, const char* method, const char*,
                     const char* bytes, size_t* count, void** state) {
    // The state is null only on a request's first call, before any of the body is handed over.
    // MHD_YES without a response asks for the body.
    if (!*state) {
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0) return Respond(connection, MHD_HTTP_METHOD_NOT_ALLOWED);
        *state = new Upload;
        return MHD_YES;
    }
    Upload& upload = *static_cast<Upload*>(*state);
    if (*count == 0) return Answer(connection, upload, *static_cast<Listener::Handler*>(handler));

    // The rest of an oversized body is read and dropped, so that its sender gets to hear the refusal.
    upload.isTooLarge = upload.isTooLarge || upload.body.size() + *count > LargestBody;
    if (!upload.isTooLarge) upload.body.append(bytes, *count);
    *count = 0;
    return MHD_YES;
}

// Also runs for requests that broke off or timed out, and for refused methods, where the pointer
// is null and delete does nothing.
void OnCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Upload*>(std::exchange(*state, nullptr));
}

}  // namespace

Listener::Listener(const std::string& address, Handler handler) : m_Handler(std::move(handler)) {
    // Throws unless the address holds a colon, so the rfind below finds one.
    const int handle = OpenSocket(address);
    // An IPv6 address given without its brackets gets them back, as a link needs them.
    std::string host = address.substr(0, address.rfind(':'));
    // "::1:8080" splits at its last colon and gives "[::1]".
    if (host.find(':') != host.npos && !host.starts_with('[')) host = '[' + host + ']';
    m_Url = Format("http://{0}:{1}/", host, PortOf(handle));
    // clang-format off
    m_Daemon = MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, OnRequest, &m_Handler,
                                MHD_OPTION_LISTEN_SOCKET, handle,
                                MHD_OPTION_CONNECTION_LIMIT, MostConnections,
                                MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds,
                                MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, nullptr,
                                MHD_OPTION_END);
    // clang-format on
    if (!m_Daemon) FailToListen(address, "the HTTP service did not start");
}

Listener::~Listener() {
    // Runs before the members are destroyed, so the daemon's thread, which holds a raw pointer to
    // m_Handler, is gone while that still exists.
    MHD_stop_daemon(m_Daemon);
}

}  // namespace server
