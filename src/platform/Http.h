#pragma once

#include <memory>
#include <string>
#include <string_view>

// One post. It changes only while its client polls or waits.
class HttpRequest {
public:
    bool IsDone() const { return m_IsDone; }

    // The body of the reply; empty until the request is done, and when it failed.
    const std::string& Text() const { return m_Text; }

    // Why it failed, an error status included; otherwise empty.
    const std::string& Error() const { return m_Error; }

private:
    friend class HttpClient;

    bool m_IsDone = false;
    std::string m_Text;
    std::string m_Error;
};

// Posts forms over HTTP or verified HTTPS without ever holding up a frame. It belongs to one thread.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    // Sends a URL-encoded form of one field. The request goes on even when the caller drops the handle.
    std::shared_ptr<HttpRequest> Post(const std::string& url, std::string_view fieldName, std::string_view value);

    // Moves every open request on as far as it can go without waiting.
    void Poll();

    // Blocks until the open requests are done, but gives each of them at most 1 s of real time over all calls.
    void WaitForOpenRequests();

    bool HasOpenRequests() const;

private:
    struct Transfer;
    struct State;

    void Finish(Transfer& transfer, std::string error);

    std::unique_ptr<State> m_State;
};
