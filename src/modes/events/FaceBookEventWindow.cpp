/*
 * Compares a typed code word with the one in the platform settings and pays jewels on a match.
 * ClickGetCode opens the page that publishes the word.
 */
#include "modes/events/FaceBookEventWindow.h"

#include "core/Game.h"
#include "lobby/hub/LobbyWindow.h"
#include "platform/Platform.h"

namespace {

constexpr int RewardJewels = 1000;

}  // namespace

void FaceBookEventWindow::Describe(Schema<FaceBookEventWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_MessageInputLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickGetCode).HANDLER(ClickSendMessage);
}

void FaceBookEventWindow::OpenWindow() {
    ShowWindow(*this);
}

void FaceBookEventWindow::CloseWindow() {
    HideWindow(*this);
}

void FaceBookEventWindow::ClickGetCode() {
    Main::m_Platform->links->Open(Main::m_Platform->settings.socialPage);
}

void FaceBookEventWindow::ClickSendMessage() {
    const std::string typed = m_MessageInputLabel->Text();
    if (typed.empty()) return;
    // The comparison is exact, so a difference in case or an extra space is refused. The window
    // then stays open for another try.
    if (typed != Main::m_Platform->settings.eventCodeWord) return ShowNotice(Text::WrongCodeWord);

    Main::m_UserData->m_FaceBookRubyEventState = 1;
    Main::m_UserData->AddJewel(RewardJewels);
    ShowNotice(Text::CodeWordAccepted);
    // The lobby button goes away at once, without waiting for the lobby to be rebuilt.
    Main::m_LobbyWindow->m_FaceBookBtnObj->SetActive(false);
    CloseWindow();
}
