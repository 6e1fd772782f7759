/*
 * Shows the beaten opponent's name, read from the start window that still holds it, and leaves the
 * battle by way of the stage window's own lobby button.
 */
#include "modes/ranked/LadderWinWindow.h"

#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "modes/ranked/LadderStartWindow.h"

void LadderWinWindow::Describe(Schema<LadderWinWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_StartWindow).FIELD(m_EnemyNameLabel).HANDLER(ClickLobbyBtn);
}

void LadderWinWindow::OpenWindow() {
    if (m_isVisible) return;
    m_EnemyNameLabel->SetText(m_StartWindow->m_TargetNickName);
    ShowWindow(*this);
}

void LadderWinWindow::CloseWindow() {
    HideWindow(*this);
}

void LadderWinWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_StageWindow->ClickLobbyBtn();
}
