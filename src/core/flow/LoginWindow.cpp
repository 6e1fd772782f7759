/*
 * Shows the title picture for the current language, and moves the game flow on to the lobby when
 * the start button is pressed.
 */
#include "core/flow/LoginWindow.h"

#include "core/Game.h"
#include "core/flow/LobbyManager.h"

void LoginWindow::Describe(Schema<LoginWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_WaitingScenery).FIELD(m_KorTitle).FIELD(m_EngTitle);
    schema.HANDLER(ClickStartBtn);
}

void LoginWindow::OpenWindow() {
    m_KorTitle->SetActive(Main::m_Language == Language::Korean);
    m_EngTitle->SetActive(Main::m_Language == Language::English);
    m_WaitingScenery->SetActive(false);
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void LoginWindow::CloseWindow() {
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void LoginWindow::ClickStartBtn() {
    // The panel is not hidden here; that takes a call to CloseWindow.
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::LOBBY);
}
