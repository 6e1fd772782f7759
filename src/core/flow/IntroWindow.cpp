/*
 * Shows the intro pages one at a time and records in a file that the last one was tapped away.
 * LoadIntroShowStateFile has to run before OpenFirst, or the intro opens for everyone. CloseWindow
 * alone saves nothing.
 */
#include "core/flow/IntroWindow.h"

#include "core/FileIO.h"
#include "core/Game.h"

namespace {

constexpr std::string_view FileName = "IntroShow";

}  // namespace

void IntroWindow::Describe(Schema<IntroWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_Intros);
    schema.HANDLER(CloseWindow).HANDLER(ClickBtn);
}

void IntroWindow::LoadIntroShowStateFile() {
    m_isIntroShowed = !Main::m_FileIO->readStringFromFile(FileName).value_or("").empty();
}

void IntroWindow::SaveIntroShowState() {
    Main::m_FileIO->writeStringToFile("1", FileName);
}

void IntroWindow::OpenWindow() {
    if (m_isVisible) return;
    ShowPage(0);
    ShowWindow(*this);
}

bool IntroWindow::OpenFirst() {
    if (!m_isIntroShowed) OpenWindow();
    return !m_isIntroShowed;
}

void IntroWindow::CloseWindow() {
    HideWindow(*this);
}

void IntroWindow::ClickBtn() {
    // With three pages, index 2 gives 3 < 3, so that tap saves and closes.
    if (m_CurShowIndex + 1 < std::ssize(m_Intros)) return ShowPage(m_CurShowIndex + 1);
    SaveIntroShowState();
    CloseWindow();
}

void IntroWindow::ShowPage(int page) {
    m_CurShowIndex = page;
    for (Node* intro : m_Intros) intro->SetActive(intro == m_Intros[page]);
}
