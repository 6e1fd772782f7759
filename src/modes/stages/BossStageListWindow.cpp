/*
 * Lists the bosses of one type and opens the clicked one in the info window. Opening the window
 * and both tab handlers share one refill, which filters the boss table by the type the window
 * holds, so the last tab chosen still applies at the next opening. Each row keeps a pointer to its
 * table row and hands it on when clicked.
 */
#include "modes/stages/BossStageListWindow.h"

#include "battle/StageRows.h"
#include "core/Game.h"
#include "growth/items/ItemListSlot.h"
#include "modes/RequireItem.h"
#include "modes/stages/BossStageInfoWindow.h"

void BossStageListWindow::Describe(Schema<BossStageListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_LeftTicketCntLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickAreaBoss).HANDLER(ClickBossKing);
}

void BossStageListWindow::OpenWindow() {
    if (m_isVisible) return;
    const ItemTable* ticket = Main::m_GameTableManager->Find_ITM_Table(Item::BossTicket);
    // A ticket row that isn't found counts as 0. The label is set only on opening, so switching
    // tabs leaves it alone.
    m_LeftTicketCntLabel->SetText(ErrorList::Message(Text::TicketCount, ticket ? ticket->m_CurCnt : 0));
    UpdateBossStageList();
    ShowWindow(*this);
}

void BossStageListWindow::CloseWindow() {
    HideWindow(*this);
}

void BossStageListWindow::ClickAreaBoss() {
    // The type must be set before the refill, because the filter reads it.
    m_BossStageType = BossType::AreaBoss;
    UpdateBossStageList();
}

void BossStageListWindow::ClickBossKing() {
    m_BossStageType = BossType::BossKing;
    UpdateBossStageList();
}

void BossStageListWindow::UpdateBossStageList() {
    const auto isListed = [this](const BossStageTable& boss) { return boss.m_BossType == m_BossStageType; };
    m_SlotList->Show<BossStageListSlot>(Main::m_GameTableManager->m_BST.Where(isListed));
}

void BossStageListSlot::Describe(Schema<BossStageListSlot>& schema) {
    schema.FIELD(m_StageBg).FIELD(m_BossSprite).FIELD(m_BossFaceSprite).FIELD(m_BossNameLabel).FIELD(m_BossLevelLabel);
    schema.FIELD(m_NeedPointSprite).FIELD(m_DropItemListSlot).HANDLER(ClickBtn);
}

void BossStageListSlot::SetData(const BossStageTable* boss) {
    m_pBST = boss;
    // Both pictures share one name: 3 would give stage3 and bossstage3.
    m_StageBg->SetSprite(Format("stage{0}", boss->m_bgFileName));
    m_BossSprite->SetSprite(Format("bossstage{0}", boss->m_bgFileName));
    m_BossFaceSprite->SetSprite(MonsterRow(boss->m_SpawnBossIndex).m_FaceSpriteFileName);
    m_BossNameLabel->SetText(boss->m_Name.Get());
    m_BossLevelLabel->SetText(ErrorList::Message(Text::BossLevel, boss->m_iBossLevel));
    m_NeedPointSprite->SetSprite(Format("slot_on{0}", boss->m_NeedBP));
    m_DropItemListSlot->SetData(boss->m_iDropItemIndex, boss->m_DropBoxCnt);
}

void BossStageListSlot::ClickBtn() {
    // A failed ticket check ends the click with the info window unopened.
    if (RequireItem(Item::BossTicket)) Main::m_BossStageInfoWindow->OpenWindow(m_pBST);
}
