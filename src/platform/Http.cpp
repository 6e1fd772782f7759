/*
 * Sends form posts through libcurl's multi interface, so one thread can drive several transfers
 * without blocking. Post adds a transfer to the client's list and starts it; Poll moves all of
 * them on and passes the ended ones to Finish, the one place where a request gets its outcome and
 * its transfer is destroyed. The request is shared with the caller and so can outlive the
 * transfer.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <list>

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration Patience = std::chrono::seconds(1);
constexpr long ConnectSeconds = 15;
constexpr long StalledSeconds = 60;
constexpr size_t LongestReply = 64 << 20;

// The release function is part of the type, so the owning pointer needs no room for it.
template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

void AppendUrlEncoded(std::string& form, std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    // Unsigned bytes keep the digit indices within 0 to 15. A space, 32, becomes %20, and a plus
    // sign is escaped too, so neither is mistaken for the other.
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            form += static_cast<char>(c);
        } else {
            form += {'%', Digits[c / 16], Digits[c % 16]};
        }
    }
}

bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = Owned<char, curl_free>(text).get();
    in_addr address{};
    // The shift leaves the first octet, so the whole 127 block counts as loopback. Names are
    // compared as text and not looked up.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& reply = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl fail the transfer, which caps a reply at 64 MiB.
    if (reply.size() + count > LongestReply) return 0;
    reply.append(bytes, count);
    return count;
}

}  // namespace

// Curl keeps raw pointers to the form, the reply, the error buffer and the transfer itself, so a
// transfer must not move while it runs. The handle is declared last so that it is released before
// those buffers.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
    std::string form;
    std::string reply;
    char error[CURL_ERROR_SIZE] = {};
    Stopwatch::duration patience = Patience;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

struct HttpClient::State {
    // An empty "Expect" spares a large form the round trip that asks for leave to send it.
    Owned<curl_slist, curl_slist_free_all> headers{curl_slist_append(nullptr, "Expect:")};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // A list keeps its elements in place while others come and go. Declared last, it is destroyed
    // before the multi handle and the headers that its handles use.
    std::list<Transfer> transfers;
};

HttpClient::HttpClient() {
    // The static makes this run once per process, before State makes its first curl handles.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_State = std::make_unique<State>();
}

// Finish removes the front transfer, so the loop ends, and callers still holding a request see it
// done with an error.
HttpClient::~HttpClient() {
    while (HasOpenRequests()) Finish(m_State->transfers.front(), "the client was closed");
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string_view fieldName,
                                              std::string_view value) {
    Transfer& transfer = m_State->transfers.emplace_back();
    // Copied now, because Finish may destroy the transfer before the return.
    const auto request = transfer.request;
    AppendUrlEncoded(transfer.form, fieldName);
    transfer.form += '=';
    AppendUrlEncoded(transfer.form, value);

    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl doesn't copy this text, so the form must be complete here and stay unchanged until the
    // transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.form.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.form.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_State->headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.reply);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    // A status of 400 or above becomes an error instead of a reply.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Under 1 byte per second for 60 seconds ends the transfer. There is no limit on the total
    // time, so a slow reply that keeps moving may finish.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, StalledSeconds);
    // An empty proxy overrides the one from the environment, so a local server is reached
    // directly.
    if (IsLoopback(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");

    if (const CURLMcode code = curl_multi_add_handle(m_State->multi.get(), handle); code != CURLM_OK) {
        Finish(transfer, curl_multi_strerror(code));
    }
    // The bytes leave now; the outcome is collected by the next poll.
    int running = 0;
    curl_multi_perform(m_State->multi.get(), &running);
    return request;
}

void HttpClient::Poll() {
    if (!HasOpenRequests()) return;
    int count = 0;
    curl_multi_perform(m_State->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_State->multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied out first, because removing the handle in Finish invalidates the
        // message.
        const CURLcode code = message->data.result;
        const char* detail = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        // The detail may point into the transfer, but Finish takes its error by value, so the text
        // is copied before the transfer goes.
        Finish(*transfer, code == CURLE_OK ? "" : detail);
    }
}

void HttpClient::WaitForOpenRequests() {
    auto& transfers = m_State->transfers;
    Poll();
    while (!transfers.empty()) {
        // The largest patience left decides, so a new request is still waited for when an older
        // one has used up its second.
        const auto patience = std::ranges::max_element(transfers, {}, &Transfer::patience)->patience;
        if (patience <= Stopwatch::duration::zero()) return;
        const auto start = Stopwatch::now();
        // Rounding up turns a remainder below 1 ms into a wait of 1 ms, where 0 would make the
        // loop spin.
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(patience);
        curl_multi_poll(m_State->multi.get(), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
        Poll();
        const auto waited = Stopwatch::now() - start;
        // The time counts against every transfer still open: after 300 ms, a fresh one has 700 ms
        // left.
        for (Transfer& transfer : transfers) transfer.patience -= waited;
    }
}

bool HttpClient::HasOpenRequests() const {
    return !m_State->transfers.empty();
}

void HttpClient::Finish(Transfer& transfer, std::string error) {
    curl_multi_remove_handle(m_State->multi.get(), transfer.handle.get());
    HttpRequest& request = *transfer.request;
    request.m_IsDone = true;
    if (error.empty()) request.m_Text = std::move(transfer.reply);
    request.m_Error = std::move(error);
    // This destroys the transfer, so it has to come last, and callers must not touch their
    // reference afterwards.
    m_State->transfers.remove_if([&](const Transfer& other) { return &other == &transfer; });
}
