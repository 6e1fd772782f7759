/*
 * Lets the player write to one addressee and waits for the server before closing. OpenWindow
 * stores the addressee, ClickSendBtn checks the inputs and starts the request, and RES_sendmail
 * reports success. A refused message leaves the window open with its text. InitGUI has to run
 * before OpenWindow, which uses the name label without a null check.
 */
#include "dormant/ClanMessageWindow.h"

#include "core/Game.h"
#include "dormant/Wiring.h"

void ClanMessageWindow::Describe(Schema<ClanMessageWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_FriendNickNameLabel);
    schema.OPTIONAL_FIELD(m_MessageInput).OPTIONAL_FIELD(m_RubyCntInput);
    schema.HANDLER(InitGUI).HANDLER(CloseWindow).HANDLER(ClickSendBtn);
}

void ClanMessageWindow::InitGUI() {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(m_InitGUI, true)) return;
    Wire(m_MainPanel, 5630);
    Wire(m_FriendNickNameLabel, 5631);
    Wire(m_MessageInput, 5632);
    Wire(m_RubyCntInput, 5633);
    IDManager::SetButtonEvent(5634, *this, "ClickSendBtn");
    IDManager::SetButtonEvent(5635, *this, "CloseWindow");
}

void ClanMessageWindow::OpenWindow(const FriendData& addressee) {
    // An open window keeps its addressee, so a message being written cannot change its recipient.
    if (m_isVisible) return;
    m_pFriendData = addressee;
    m_FriendNickNameLabel->SetText(addressee.m_UserName);
    ShowWindow(*this);
}

void ClanMessageWindow::CloseWindow() {
    HideWindow(*this);
}

void ClanMessageWindow::ClickSendBtn() {
    const std::string message = m_MessageInput->Text();
    if (message.empty()) return;
    if (CommonFuctions::isContainBadMent(message)) return ShowNotice(Text::ForbiddenWord);

    // An empty input means no gift: "" gives 0 and "25" gives 25, while "abc" gives no number and
    // "-3" a negative one, and both are refused below.
    const std::optional<int> jewels = m_RubyCntInput->Text().empty() ? 0 : Parse<int>(m_RubyCntInput->Text());
    if (!jewels || *jewels < 0) return ShowNotice("ruby error");
    StartRoutine(REQ_sendmail(m_pFriendData.m_UserID, message, *jewels));
}

Routine ClanMessageWindow::REQ_sendmail(std::string userId, std::string message, int jewels) {
    // Copies the texts into the lambda, which may outlive the parameters.
    return PlayerRequest("sendmail", [=] {
        return Fields{{"FriendUserID", userId}, {"Message", message}, {"PresentJewelCnt", jewels}};
    });
}

void ClanMessageWindow::RES_sendmail(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for ([[maybe_unused]] const Record& record : ReadRecords(payload)) {
        ShowNotice(Text::ClanGiftSent);
        CloseWindow();
    }
}
