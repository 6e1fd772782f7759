/*
 * Shows the gold waiting in the player's record and moves it to their balance.
 */
#include "modes/events/RewardPointWindow.h"

#include "core/Game.h"

void RewardPointWindow::Describe(Schema<RewardPointWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_RewardPointLabel).HANDLER(CloseWindow).HANDLER(ClickGetPoint);
}

void RewardPointWindow::OpenWindow() {
    if (m_isVisible) return;
    m_RewardPointLabel->SetText(ToText(Main::m_UserData->m_GetPauseTimeRewardPoint));
    ShowWindow(*this);
}

void RewardPointWindow::CloseWindow() {
    HideWindow(*this);
}

void RewardPointWindow::ClickGetPoint() {
    // The exchange empties the waiting amount before AddPoint runs, so a second press would add 0.
    Main::m_UserData->AddPoint(std::exchange(Main::m_UserData->m_GetPauseTimeRewardPoint, 0));
    CloseWindow();
}
