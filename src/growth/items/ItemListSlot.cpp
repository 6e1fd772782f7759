/*
 * Draws one item tile and sends a tap to the window that suits the item's category. SetData keeps
 * the row it finds in m_pITM and ClickBtn acts on it, so a blank tile ignores taps.
 */
#include "growth/items/ItemListSlot.h"

#include "core/Game.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/RefineWindow.h"
#include "modes/stages/ResetBoxWindow.h"

void ItemListSlot::Describe(Schema<ItemListSlot>& schema) {
    schema.FIELD(m_ItemImageSprite).FIELD(m_GradeSprite).FIELD(m_ItemCntLabel).OPTIONAL_FIELD(m_ItemNameLabel);
    schema.HANDLER(ClickBtn);
}

void ItemListSlot::SetData(int tablePosition, int shownCount) {
    // Takes the place of a missing row, so that a reused tile is cleared by the same lines that
    // fill it.
    static const ItemTable blank;
    m_pITM = Main::m_GameTableManager->Find_ITM_Table(tablePosition);
    const ItemTable& item = m_pITM ? *m_pITM : blank;

    m_ItemImageSprite->SetSprite(item.IconFileName);
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(item.m_iGrade));
    if (m_ItemNameLabel) m_ItemNameLabel->SetText(item.ItemName.Get());
    // A count given by the caller is shown even when it is 0, whereas a held count of 0 leaves the
    // label empty.
    if (shownCount != HeldCount) {
        m_ItemCntLabel->SetText(ToText(shownCount));
    } else {
        m_ItemCntLabel->SetText(item.m_CurCnt > 0 ? ToText(item.m_CurCnt) : "");
    }
}

void ItemListSlot::ClickBtn() {
    if (!m_pITM) return;
    switch (m_pITM->Category) {
        case ItemCategory::Box: return Main::m_RefineWindow->OpenWindow(m_pITM);
        case ItemCategory::BoxReset: return Main::m_ResetBoxWindow->OpenWindow(m_pITM);
        case ItemCategory::RaidBoxReset: return Main::m_ResetRaidBoxWindow->OpenWindow(m_pITM);
        default: return Main::m_ItemInfoWindow->OpenWindow(*m_pITM);
    }
}
