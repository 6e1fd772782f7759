/*
 * Shows the defeat by a special boss, whose one handler closes the window and loads the lobby,
 * with no revival and no second try at the boss.
 */
#include "battle/results/SpecialBossGameOverWindow.h"

#include "battle/StageManager.h"
#include "core/Game.h"

void SpecialBossGameOverWindow::Describe(Schema<SpecialBossGameOverWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_DieingMessageLabel).HANDLER(ClickEnd);
}

void SpecialBossGameOverWindow::OpenWindow() {
    ShowWindow(*this);
}

void SpecialBossGameOverWindow::CloseWindow() {
    HideWindow(*this);
}

void SpecialBossGameOverWindow::ClickEnd() {
    CloseWindow();
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}
