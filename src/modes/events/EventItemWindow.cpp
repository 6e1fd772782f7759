/*
 * Presents one shop package and passes its purchase on to the shop manager.
 */
#include "modes/events/EventItemWindow.h"

#include "core/Game.h"
#include "growth/pets/PetListSlot.h"
#include "modes/shop/EventShopWindow.h"
#include "modes/shop/ShopManager.h"

void EventItemWindow::Describe(Schema<EventItemWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_NameLabel).FIELD(m_ShopSprite).FIELD(m_GetPetSlot).FIELD(m_GetPointLabel);
    schema.FIELD(m_GetRubyLabel).FIELD(m_BuyMoneyLabel).HANDLER(CloseWindow).HANDLER(ClickBuyBtn);
}

void EventItemWindow::OpenWindow(const ShopTable* package) {
    if (m_isVisible) return;
    // The row is kept by pointer for ClickBuyBtn, so it must outlive the window's use of it. It
    // must not be null, as the next lines read from it. While the window is open, another package
    // is not taken over.
    m_pSHT = package;
    m_NameLabel->SetText(package->itemname.Get());
    m_ShopSprite->SetSprite(package->ShopImageName.Get());
    ShowPackageFacts(*package, *m_GetPetSlot, *m_GetPointLabel, *m_GetRubyLabel);
    m_BuyMoneyLabel->SetText(package->DisplayPriceText.Get());
    ShowWindow(*this);
}

void EventItemWindow::CloseWindow() {
    HideWindow(*this);
}

void EventItemWindow::ClickBuyBtn() {
    Main::m_ShopManager->ClickConfirmBtn(m_pSHT);
    CloseWindow();
}
