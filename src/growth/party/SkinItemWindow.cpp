/*
 * Previews the skin of one shop offer in a SkinSlot, with the offer's price text, and passes a buy
 * press on to the shop manager. OpenWindow must come first, as it stores the offer that
 * ClickBuyBtn hands over.
 */
#include "growth/party/SkinItemWindow.h"

#include "core/Game.h"
#include "growth/party/SelectSkinWindow.h"
#include "modes/shop/ShopManager.h"

void SkinItemWindow::Describe(Schema<SkinItemWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SkinSlot).FIELD(m_BuyMoneyLabel).HANDLER(CloseWindow).HANDLER(ClickBuyBtn);
}

void SkinItemWindow::OpenWindow(ShopTable* offer) {
    if (m_isVisible || !offer) return;
    m_pSHT = offer;
    m_SkinSlot->SetData(Main::m_GameTableManager->Find_SKN_Table(offer->gettype));
    m_BuyMoneyLabel->SetText(offer->DisplayPriceText.Get());
    ShowWindow(*this);
}

void SkinItemWindow::CloseWindow() {
    HideWindow(*this);
}

void SkinItemWindow::ClickBuyBtn() {
    Main::m_ShopManager->ClickConfirmBtn(m_pSHT);
    CloseWindow();
}
