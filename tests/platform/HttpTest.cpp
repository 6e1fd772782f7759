/*
 * Checks the HTTP client against a small server on a loopback socket. A test posts a form, takes
 * in the raw request with ReadUntil(), which also keeps the client going, and replies through
 * Answer(), which returns once no request is open. ReadUntil() has to come first, because it
 * accepts the connection that Answer() writes to.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/Format.h"

namespace {

using testing::HasSubstr;

// The test plays the server itself, on the same thread, so a client that blocked would never be answered.
class Http : public testing::Test {
protected:
    Http() {
        // The port is left at zero, so the system picks a free one, and getsockname() reads it
        // back for the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_Listener, 1);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_Url = Format("http://127.0.0.1:{0}/", ntohs(address.sin_port));
    }

    ~Http() override {
        close(m_Connection);
        close(m_Listener);
    }

    // Only one connection is ever accepted, so later requests must come over it.
    std::string ReadUntil(std::string_view ending) {
        // This accept() blocks, so the client must already have begun to connect without any
        // Poll() from the loop below.
        if (m_Connection < 0) m_Connection = accept(m_Listener, nullptr, nullptr);
        std::string text;
        // Sending and reading take turns here, because a large form does not fit into the socket's
        // buffers at once. Each empty round waits up to 10 ms, so a missing ending is given up
        // after about ten seconds and the caller gets what came so far.
        for (int idle = 0; !text.ends_with(ending) && idle < 1000;) {
            m_Client.Poll();
            pollfd waiting{m_Connection, POLLIN};
            char bytes[65536];
            const ssize_t count = poll(&waiting, 1, 10) > 0 ? read(m_Connection, bytes, sizeof bytes) : 0;
            if (count > 0) text.append(bytes, count);
            idle += count <= 0;
        }
        return text;
    }

    void Answer(int status, std::string_view body) {
        // The stated length tells the client where the body ends, so the connection can stay open
        // for the next request.
        const std::string reply = Format("HTTP/1.1 {0} X\r\nContent-Length: {1}\r\n\r\n{2}", status, body.size(), body);
        EXPECT_EQ(write(m_Connection, reply.data(), reply.size()), std::ssize(reply));
        while (m_Client.HasOpenRequests()) m_Client.WaitForOpenRequests();
    }

    int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_Connection = -1;
    std::string m_Url;
    HttpClient m_Client;
};

TEST_F(Http, PostsEncodedFormsOverOneDirectConnection) {
    // The request must reach the listener in spite of this proxy setting.
    setenv("http_proxy", "http://127.0.0.1:1/", 1);
    const auto request = m_Client.Post(m_Url, "data", "a+b/c= &é");
    unsetenv("http_proxy");
    // A space becomes %20 and not a plus sign, and é becomes its two UTF-8 bytes, the last of
    // which ends the reading.
    EXPECT_THAT(ReadUntil("%A9"), AllOf(HasSubstr("POST / "), HasSubstr("application/x-www-form-urlencoded"),
                                        HasSubstr("\r\n\r\ndata=a%2Bb%2Fc%3D%20%26%C3%A9")));
    EXPECT_FALSE(request->IsDone());
    Answer(200, "welcome");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "welcome");
    EXPECT_EQ(request->Error(), "");

    // A large form whose handle is dropped still goes out whole.
    m_Client.Post(m_Url, "data", std::string(3'000'000, 'x') + "end");
    const std::string large = ReadUntil("xend");
    EXPECT_GT(large.size(), 3'000'000u);
    // An "Expect: 100-continue" header would make the client hold the body back for an answer that
    // this server does not give.
    EXPECT_THAT(large.substr(0, 500), Not(HasSubstr("Expect")));
    Answer(200, "");
}

TEST_F(Http, WaitingGivesUpOnASilentServerButTheRequestGoesOn) {
    const auto request = m_Client.Post(m_Url, "data", "late");
    m_Client.WaitForOpenRequests();
    EXPECT_FALSE(request->IsDone());
    ReadUntil("late");
    Answer(200, "at last");
    EXPECT_EQ(request->Text(), "at last");
}

TEST_F(Http, FailuresEndWithAnErrorAndNoText) {
    std::vector requests{m_Client.Post(m_Url, "data", "x")};
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        requests.push_back(m_Client.Post(url, "data", "x"));
    }
    ReadUntil("data=x");
    Answer(500, "trouble");
    // The status 500 counts as a failure too, so its body "trouble" must not come out as text.
    for (const auto& request : requests) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Text(), "");
        EXPECT_NE(request->Error(), "");
    }
}

}  // namespace
