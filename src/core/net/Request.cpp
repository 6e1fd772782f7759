/*
 * Carries one request from the wait for a free link to the dispatch of its reply.
 */
#include "core/net/Request.h"

#include "core/Game.h"
#include "core/net/AES256.h"
#include "core/net/PHPServerLayer.h"
#include "platform/Platform.h"

Routine Request(std::string operation, std::function<Fields()> fields) {
    constexpr float checkInterval = 0.1f;
    PHPServerLayer& link = *Main::m_PHPServerLayer;
    while (link.isSending()) co_await WaitSeconds{checkInterval};

    Fields dictionary = fields();
    dictionary.emplace(dictionary.begin(), "select", operation);
    const std::optional<std::string> sealed = AES256::GetEncryptString(std::move(dictionary));
    if (!sealed) co_return Log::Error("The request {0} cannot be encrypted with this key", operation);

    // Held here as well, because link.www may already be a later request's when this one finishes
    // after the time-out.
    const std::shared_ptr<HttpRequest> request = link.www = Main::m_Platform->http.Post(link.url, "data", *sealed);
    link.SentPacket();
    while (!request->IsDone()) co_await NextFrame{};
    // The mark is lowered before the dispatch, so a request started by the handler need not wait
    // for this one.
    link.ReceivePacket();
    link.ParseDownloadData(request->Text());
}

Routine Awaiting(bool* isWaiting, Routine request) {
    *isWaiting = true;
    // Also when the routine is dropped before the reply.
    const struct Lowered {
        bool* flag;
        ~Lowered() { *flag = false; }
    } lowered{isWaiting};
    co_await request;
}
