/*
 * Shows the drop item and box count of the current special boss. They are read on opening, and a
 * call while the window is visible returns before reading them.
 */
#include "modes/stages/BossStageRewardWindow.h"

#include "battle/StageRows.h"
#include "core/Game.h"
#include "growth/items/ItemListSlot.h"

void BossStageRewardWindow::Describe(Schema<BossStageRewardWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_DropItemListSlot);
}

void BossStageRewardWindow::OpenWindow() {
    if (m_isVisible) return;
    const BossStageTable& boss = CurrentSpecialBoss();
    m_DropItemListSlot->SetData(boss.m_iDropItemIndex, boss.m_DropBoxCnt);
    ShowWindow(*this);
}

void BossStageRewardWindow::CloseWindow() {
    HideWindow(*this);
}
