/*
 * Frames the two chat tabs and lets one of them show at a time. It keeps no record of the open
 * tab: each tab's own m_isVisible says so, and the toggles are set from those flags after every
 * press.
 */
#include "lobby/chat/ChatWindow.h"

#include "core/Game.h"
#include "lobby/chat/ChatTab.h"

void ChatWindow::Describe(Schema<ChatWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_NormalChatToggle).FIELD(m_ClanChatToggle);
    schema.HANDLER(CloseWindow).HANDLER(ClickNormalChat).HANDLER(ClickClanChat);
}

void ChatWindow::OpenWindow() {
    ShowWindow(*this);
    // Only the first opening chooses a tab. Closing the frame does not close the tab inside, so
    // its flag survives and it is there again next time.
    if (std::exchange(m_FirstOpen, false)) ClickNormalChat();
}

void ChatWindow::CloseWindow() {
    HideWindow(*this);
}

void ChatWindow::ClickNormalChat() {
    Main::m_NormalChatting_Window->OpenWindow();
    Main::m_ClanChatting_Window->CloseWindow();
    MarkOpenTab();
}

void ChatWindow::ClickClanChat() {
    if (Main::m_UserData->m_MyClanIndex == NoClan) {
        ShowNotice(Text::NotInClan);
    } else {
        Main::m_NormalChatting_Window->CloseWindow();
        Main::m_ClanChatting_Window->OpenWindow();
    }
    // Runs after a refusal too, so that the toggles go back to the tab that is really open.
    MarkOpenTab();
}

void ChatWindow::MarkOpenTab() {
    m_NormalChatToggle->SetOn(Main::m_NormalChatting_Window->m_isVisible);
    m_ClanChatToggle->SetOn(Main::m_ClanChatting_Window->m_isVisible);
}

Routine ChatWindow::REQ_banchat(std::string BanChatUserID) {
    return Request("banchat", [=] { return Fields{{"UserID", Main::m_UserData->m_ID}, {"BanUserID", BanChatUserID}}; });
}

void ChatWindow::RES_banchat(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for ([[maybe_unused]] const Record& record : DistinctRecords(payload)) {
        ShowNotice(Text::ChatBanned);
        CloseWindow();
    }
}
