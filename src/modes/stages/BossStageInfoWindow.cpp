/*
 * Presents one boss stage and starts its fight for a ticket. OpenWindow stores the boss in the
 * user data, and ClickEnter depends on that, because it tells EnterStage only the type of stage.
 */
#include "modes/stages/BossStageInfoWindow.h"

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "core/Game.h"
#include "growth/items/ItemListSlot.h"
#include "modes/RequireItem.h"
#include "modes/stages/BossStageListWindow.h"

void BossStageInfoWindow::Describe(Schema<BossStageInfoWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_NameLabel).FIELD(m_GradeSprite).FIELD(m_DropItemListSlot).FIELD(m_ModelingRoot);
    schema.HANDLER(CloseWindow).HANDLER(ClickEnter);
}

void BossStageInfoWindow::OpenWindow(const BossStageTable* boss) {
    // While the window is open, a second call changes nothing, not even the stored boss, so the
    // two stay in step.
    if (m_isVisible) return;
    Main::m_UserData->m_CurBossStageIndex = boss->m_Index;
    m_NameLabel->SetText(boss->m_Name.Get());
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(boss->m_StageGrade));
    Show_Pet(boss->m_SpawnBossIndex);
    m_DropItemListSlot->SetData(boss->m_iDropItemIndex, boss->m_DropBoxCnt);
    ShowWindow(*this);
}

void BossStageInfoWindow::Show_Pet(int petPosition) {
    PlaceModel(*m_ModelingRoot, MonsterRow(petPosition).m_ModelingFileName);
}

void BossStageInfoWindow::CloseWindow() {
    HideWindow(*this);
}

void BossStageInfoWindow::ClickEnter() {
    // Without a ticket nothing is spent and both windows stay open. The ticket is taken only after
    // this check.
    if (!RequireItem(Item::BossTicket)) return;
    Main::m_UserData->AddItem(Item::BossTicket, -1);
    CloseWindow();
    Main::m_BossStageListWindow->CloseWindow();
    Main::m_StageManager->EnterStage(StageType::SpecialBoss);
}
