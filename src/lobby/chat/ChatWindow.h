#pragma once

#include "engine/Engine.h"

// The frame around the world chat and the clan chat. It reopens on the tab that it was closed on.
class ChatWindow : public Behaviour {
public:
    static void Describe(Schema<ChatWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickNormalChat();
    void ClickClanChat();

    // Not connected: the ban question's Yes does not send this, and the dispatcher has no route for the reply.
    Routine REQ_banchat(std::string BanChatUserID);
    void RES_banchat(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void MarkOpenTab();

    bool m_FirstOpen = true;

    Toggle* m_NormalChatToggle = nullptr;
    Toggle* m_ClanChatToggle = nullptr;
};
