/*
 * Lists the shop's package offers and leads a click to the event item window. The jewel window
 * opens and closes along with this one, and closing takes the item window down too.
 * ShowPackageFacts stands apart from both classes: it fills the pet card, points and count that
 * another window shows for a package.
 */
#include "modes/shop/EventShopWindow.h"

#include "core/Game.h"
#include "growth/CurrencyCounter.h"
#include "growth/pets/PetListSlot.h"
#include "modes/events/EventItemWindow.h"

void ShowPackageFacts(const ShopTable& package, PetListSlot& card, Label& points, Label& count) {
    // A package without a matching pet row gives null here. SetData is called with it all the
    // same, so the card has to accept null.
    PetTable* pet = Main::m_GameTableManager->Find_PET_Table(package.gettype);
    card.SetData(pet);
    card.GetNode().Parent()->SetActive(pet != nullptr);
    points.SetText(ToText(package.needprice));
    points.GetNode().Parent()->SetActive(package.needprice != 0);
    count.SetText(ToText(package.getvalue));
}

void EventShopWindow::Describe(Schema<EventShopWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void EventShopWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateItemList();
    Main::m_JewelWindow->OpenWindow();
    ShowWindow(*this);
}

void EventShopWindow::CloseWindow() {
    // Without this check, closing a shop that is already hidden would still close the jewel
    // window, which ShopWindow uses as well.
    if (!m_isVisible) return;
    Main::m_EventItemWindow->CloseWindow();
    Main::m_JewelWindow->CloseWindow();
    HideWindow(*this);
}

void EventShopWindow::UpdateItemList() {
    const auto isPackage = [](const ShopTable& offer) { return offer.Category == ShopCategory::Package; };
    m_SlotList->Show<EventShopSlot>(Main::m_GameTableManager->m_SHT.Where(isPackage));
}

void EventShopSlot::Describe(Schema<EventShopSlot>& schema) {
    schema.FIELD(m_ItemImageSprite).FIELD(m_ItemNameLabel).HANDLER(ClickBuyBtn);
}

void EventShopSlot::SetData(const ShopTable* package) {
    m_pSHT = package;
    m_ItemImageSprite->SetSprite(package->ShopImageName.Get());
    m_ItemNameLabel->SetText(package->itemname.Get());
}

void EventShopSlot::ClickBuyBtn() {
    // Bought packages stay in the list, because UpdateItemList filters by category alone, so a
    // second purchase is refused here.
    if (m_pSHT->m_BuyCnt > 0) return ShowNotice(Text::AlreadyBought);
    Main::m_EventItemWindow->OpenWindow(m_pSHT);
}
