/*
 * Trades one item for a refilled daily box count. The base window does all the work through a
 * reference that each subclass supplies to its own counter in the user data.
 */
#include "modes/stages/ResetBoxWindow.h"

#include "core/Game.h"
#include "growth/items/ItemInvenWindow.h"
#include "lobby/hub/GiftBoxManager.h"
#include "modes/RequireItem.h"

void BoxRefillWindow::Describe(Schema<BoxRefillWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_ChangeLabel).HANDLER(CloseWindow).HANDLER(ClickResetBox);
}

void BoxRefillWindow::OpenWindow(ItemTable* item) {
    if (m_isVisible) return;
    m_pMIT = item;
    m_ChangeLabel->SetText(Format("{0} → {1}", BoxesLeft(), Main::m_UserData->DailyBoxAllowance()));
    ShowWindow(*this);
}

void BoxRefillWindow::CloseWindow() {
    HideWindow(*this);
}

void BoxRefillWindow::ClickResetBox() {
    // The item is checked before anything is taken or refilled.
    if (!RequireItem(m_pMIT->index)) return;
    UserData& user = *Main::m_UserData;
    user.AddItem(*m_pMIT, -1);
    // The count is set, not added to: 3 left with an allowance of 10 becomes 10. This writes the
    // user data, so it has to come before the save.
    BoxesLeft() = user.DailyBoxAllowance();
    Main::m_GiftBoxManager->UpdateGauge();
    user.SaveData();
    CloseWindow();
    Main::m_ItemInvenWindow->UpdateWindow();
}

int& ResetBoxWindow::BoxesLeft() const {
    return Main::m_UserData->m_LeftBoxCnt;
}

int& ResetRaidBoxWindow::BoxesLeft() const {
    return Main::m_UserData->m_LeftRaidBoxCnt;
}
