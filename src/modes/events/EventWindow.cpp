/*
 * Shows an event notice unless it is marked as seen. LoadShowStateFile has to run before
 * OpenWindow for a mark saved in an earlier session to count.
 */
#include "modes/events/EventWindow.h"

#include "core/FileIO.h"
#include "core/Game.h"
#include "core/options/LanguageSelectWindow.h"

namespace {

constexpr std::string_view SeenFile = "event001";

}  // namespace

void EventWindow::Describe(Schema<EventWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_LanguageUISprite1).FIELD(m_LanguageUISprite2);
    schema.HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void EventWindow::OpenWindow() {
    if (m_isVisible || m_isShowed) return;
    m_LanguageUISprite1->UpdateSprite();
    m_LanguageUISprite2->UpdateSprite();
    ShowWindow(*this);
}

void EventWindow::CloseWindow() {
    HideWindow(*this);
}

void EventWindow::LoadShowStateFile() {
    // Whatever text the file holds counts as seen, not just the "1" that SaveShowState writes. The
    // flag is only raised here, never cleared.
    if (!Main::m_FileIO->readStringFromFile(SeenFile).value_or("").empty()) m_isShowed = true;
}

void EventWindow::SaveShowState() {
    Main::m_FileIO->writeStringToFile("1", SeenFile);
}
