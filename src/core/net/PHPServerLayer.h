#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class HttpRequest;

// The link to the game server: one request in flight at a time, and the dispatcher that every reply passes through.
class PHPServerLayer : public Behaviour {
public:
    static void Describe(Schema<PHPServerLayer>& schema);

    // Marks a request as in flight. The mark times out after 5 s; the request itself goes on.
    void SentPacket();
    void ReceivePacket();
    bool isSending() const { return m_isSending; }

    // Decrypts a reply and dispatches it. What cannot be read reaches no handler.
    void ParseDownloadData(std::string_view reply);
    // `text` is "operation?result&payload".
    void Dispatch(std::string_view text);
    static std::vector<std::string_view> RoutedOperations();

    // For the log: what became of the request sent last, given that it did not have its effect.
    std::string LastFailure() const;

    Routine REQ_Login();
    Routine REQ_GetMailList();
    Routine REQ_OtherUserInfo(std::string OtherUserIDArray, int FriendType);

    void RES_Login(std::string_view result, std::string_view payload);
    void RES_GetMailList(std::string_view result, std::string_view payload);
    void RES_OtherUserInfo(std::string_view result, std::string_view payload);

    std::string url;
    std::string tempkey;
    std::shared_ptr<HttpRequest> www;  // The request sent last.

private:
    void Awake() override;

    Node* m_LoadingPanel = nullptr;
    bool m_isSending = false;
};
