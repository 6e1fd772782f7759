/*
 * Lists the items held, gathered afresh from the item table at each update, since the rows of that
 * table carry the player's counts.
 */
#include "growth/items/ItemInvenWindow.h"

#include "core/Game.h"
#include "growth/items/ItemInfoWindow.h"
#include "growth/items/ItemListSlot.h"

void ItemInvenWindow::Describe(Schema<ItemInvenWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void ItemInvenWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
}

void ItemInvenWindow::CloseWindow() {
    if (!m_isVisible) return;
    // An item's description may have been opened from the bag, so it closes with it.
    Main::m_ItemInfoWindow->CloseWindow();
    HideWindow(*this);
}

void ItemInvenWindow::UpdateWindow() {
    std::vector<int> held;
    for (const ItemTable& item : Main::m_GameTableManager->m_ITM) {
        // Only the index is passed on; the slot looks up the row and its count itself.
        if (item.m_CurCnt > 0) held.push_back(item.index);
    }
    m_SlotList->Show<ItemListSlot>(std::move(held));
}
