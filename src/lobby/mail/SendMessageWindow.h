#pragma once

#include "engine/Engine.h"

// A free text for the game's operators.
class SendMessageWindow : public Behaviour {
public:
    static void Describe(Schema<SendMessageWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickSendMessage();

    Routine REQ_sendmessage();
    void RES_sendmessage(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    TextInput* m_MessageInputLabel = nullptr;
    bool m_isSending = false;  // Until the reply to the last press.
};
