/*
 * Checks that an item is in stock without using it up; an unknown table position counts as none.
 */
#include "modes/RequireItem.h"

#include "core/Game.h"

bool RequireItem(int tablePosition) {
    const ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(tablePosition);
    if (item && item->m_CurCnt > 0) return true;
    ShowNotice(Text::NoTicket, item ? item->ItemName.Get() : "");
    return false;
}
