#pragma once

#include "engine/Engine.h"

// Shows the player's own friend code, and sends a friend's. The reward comes by mail.
class FriendCodeWindow : public Behaviour {
public:
    static void Describe(Schema<FriendCodeWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Routine REQ_recomfriend();
    void RES_recomfriend(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    TextInput* m_MessageInputLabel = nullptr;
    bool m_isSending = false;  // Until the reply to the last press.
    Label* m_MyCodeLabel = nullptr;
};
