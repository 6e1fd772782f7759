/*
 * Sends the player's typed message to the server and closes once the reply confirms it. The jewel
 * window is opened and closed along with this one.
 */
#include "lobby/mail/SendMessageWindow.h"

#include "core/Game.h"
#include "growth/CurrencyCounter.h"

void SendMessageWindow::Describe(Schema<SendMessageWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MessageInputLabel).HANDLER(CloseWindow).HANDLER(ClickSendMessage);
}

void SendMessageWindow::OpenWindow() {
    if (m_isVisible) return;
    Main::m_JewelWindow->OpenWindow();
    ShowWindow(*this);
}

void SendMessageWindow::CloseWindow() {
    // HideAllWindow also calls this while the window is hidden. Without the check, that would
    // close a jewel window that this one had not opened.
    if (!m_isVisible) return;
    Main::m_JewelWindow->CloseWindow();
    HideWindow(*this);
}

void SendMessageWindow::ClickSendMessage() {
    // The flag blocks a second press until the reply, so one message is not sent twice.
    if (!m_isSending && !m_MessageInputLabel->Text().empty()) StartRoutine(Awaiting(&m_isSending, REQ_sendmessage()));
}

Routine SendMessageWindow::REQ_sendmessage() {
    return Request("sendmessage", [this] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"Message", m_MessageInputLabel->Text()}};
    });
}

void SendMessageWindow::RES_sendmessage(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for ([[maybe_unused]] const Record& record : DistinctRecords(payload)) {
        CloseWindow();
        ShowNotice(Text::MessageSent);
    }
}
