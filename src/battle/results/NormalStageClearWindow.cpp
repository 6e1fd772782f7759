/*
 * Shows and hides the banner through the shared window helpers, which work on its panel and
 * visible flag.
 */
#include "battle/results/NormalStageClearWindow.h"

#include "core/Game.h"

void NormalStageClearWindow::Describe(Schema<NormalStageClearWindow>& schema) {
    schema.FIELD(m_MainPanel);
}

void NormalStageClearWindow::OpenWindow() {
    ShowWindow(*this);
}

void NormalStageClearWindow::CloseWindow() {
    HideWindow(*this);
}
