/*
 * Shows the offers of one category at a time and sends a click to whatever handles that kind of
 * purchase: the pet draw, the store or the costume window. Opening the shop and changing the tab
 * both rebuild the list from the shop table, and ShopManager has it rebuilt after a grant.
 */
#include "modes/shop/ShopWindow.h"

#include "core/Game.h"
#include "growth/CurrencyCounter.h"
#include "growth/party/SkinItemWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "modes/shop/ShopManager.h"

namespace {

bool IsSoldOut(const ShopTable& offer) {
    // A repeatable offer is never sold out, whatever its count. Any other is sold out from its
    // first purchase on, when m_BuyCnt reaches 1.
    return !offer.ReBuyAble && offer.m_BuyCnt > 0;
}

}  // namespace

void ShopWindow::Describe(Schema<ShopWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_DrawOddsObj).HANDLER(CloseWindow);
    schema.HANDLER(ClickType0).HANDLER(ClickType1).HANDLER(ClickType2).HANDLER(ClickType3);
}

void ShopWindow::OpenWindow() {
    if (m_isVisible) return;
    // Asking the store again at each opening gives a purchase that was left unconsumed another
    // chance to be reported and granted.
    Main::m_ShopManager->SendSKu();
    UpdateItemList();
    ShowWindow(*this);
}

void ShopWindow::CloseWindow() {
    if (!m_isVisible) return;
    Main::m_GotchaWindow->CloseWindow();
    Main::m_JewelWindow->CloseWindow();
    HideWindow(*this);
}

void ShopWindow::ShowCategory(int category) {
    m_CurCategory = category;
    UpdateItemList();
}

void ShopWindow::UpdateItemList() {
    const auto isListed = [this](const ShopTable& offer) {
        return offer.isShow && offer.Category == m_CurCategory && !IsSoldOut(offer);
    };
    m_SlotList->Show<ShopSlot>(Main::m_GameTableManager->m_SHT.Where(isListed));
    m_DrawOddsObj->SetActive(m_CurCategory == ShopCategory::PetCardDraw);
}

void ShopSlot::Describe(Schema<ShopSlot>& schema) {
    schema.FIELD(m_ItemImageSprite).FIELD(m_ItemNameLabel).FIELD(m_SubTitleLabel).FIELD(m_PriceLabel);
    schema.FIELD(m_RubyRoot).HANDLER(ClickBuyBtn);
}

void ShopSlot::SetData(ShopTable* offer) {
    m_pSHT = offer;
    m_ItemImageSprite->SetSprite(offer->ShopImageName.Get());
    m_ItemNameLabel->SetText(offer->itemname.Get());
    m_SubTitleLabel->SetText(offer->SubTitle.Get());
    m_PriceLabel->SetText(offer->DisplayPriceText.Get());
    m_RubyRoot->SetActive(offer->Category == ShopCategory::PetCardDraw);
}

void ShopSlot::ClickBuyBtn() {
    // Checked again at the click, because the row may have been filled before the purchase that
    // sold it out.
    if (IsSoldOut(*m_pSHT)) return;
    switch (m_pSHT->Category) {
        case ShopCategory::PetCardDraw: return Main::m_GotchaWindow->ClickGotcha();
        case ShopCategory::Package:
        case ShopCategory::Jewels: return Main::m_ShopManager->ClickConfirmBtn(m_pSHT);
        case ShopCategory::Costume: return Main::m_SkinItemWindow->OpenWindow(m_pSHT);
    }
}
