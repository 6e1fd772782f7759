/*
 * Fills the slots from the table of daily gifts and grants nothing itself.
 */
#include "modes/events/OneDayGiftWindow.h"

#include "core/Game.h"
#include "growth/items/ItemListSlot.h"

void OneDayGiftWindow::Describe(Schema<OneDayGiftWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_GiftItem).HANDLER(CloseWindow);
}

void OneDayGiftWindow::OpenWindow() {
    if (m_isVisible) return;
    // The slot array takes its size from Item::DailyGift, so the index fits both.
    for (size_t i = 0; i < m_GiftItem.size(); ++i) {
        m_GiftItem[i]->SetData(Item::DailyGift[i].item, Item::DailyGift[i].count);
    }
    ShowWindow(*this);
}

void OneDayGiftWindow::CloseWindow() {
    HideWindow(*this);
}
