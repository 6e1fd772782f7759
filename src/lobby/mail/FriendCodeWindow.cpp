/*
 * Shows the player's own code and submits the one typed in. A press starts the request under the
 * m_isSending flag, and the server's reply arrives in RES_recomfriend, which reports the outcome.
 */
#include "lobby/mail/FriendCodeWindow.h"

#include "core/Game.h"
#include "core/net/Refusal.h"

void FriendCodeWindow::Describe(Schema<FriendCodeWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MyCodeLabel).FIELD(m_MessageInputLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickSendMessage);
}

void FriendCodeWindow::OpenWindow() {
    m_MyCodeLabel->SetText(ErrorList::Message(Text::MyFriendCode, Main::m_UserData->m_RecomCode));
    ShowWindow(*this);
}

void FriendCodeWindow::CloseWindow() {
    HideWindow(*this);
}

void FriendCodeWindow::ClickSendMessage() {
    // An empty field sends nothing, and a second press is ignored while the first request is still
    // waiting.
    if (!m_isSending && !m_MessageInputLabel->Text().empty()) StartRoutine(Awaiting(&m_isSending, REQ_recomfriend()));
}

Routine FriendCodeWindow::REQ_recomfriend() {
    return Request("recomfriend", [this] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"RecomCode", m_MessageInputLabel->Text()}};
    });
}

void FriendCodeWindow::RES_recomfriend(std::string_view result, std::string_view payload) {
    // These three result codes have notices of their own. A refusal leaves the window open, so the
    // code can be corrected and sent again.
    const bool isAccepted = Succeeded(
        result, {{"3", Text::FriendCodeUnknown}, {"5", Text::FriendCodeAlreadyUsed}, {"6", Text::FriendCodeIsOwn}});
    if (!isAccepted) return;
    for ([[maybe_unused]] const Record& record : DistinctRecords(payload)) {
        ShowNotice(Text::FriendCodeAccepted);
        CloseWindow();
    }
}
