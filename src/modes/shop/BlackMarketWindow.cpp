/*
 * Lists the offers whose item exists and sells them for jewels. UpdateWindow filters the offer
 * table, each row keeps a pointer to its offer, and a click on the row checks the jewels, takes
 * them and adds the items.
 */
#include "modes/shop/BlackMarketWindow.h"

#include "core/Game.h"

namespace {

// Doubles as the filter in UpdateWindow, where the pointer serves as a truth value: an offer whose
// item is not found gives null and is left out. That is what lets SetData dereference the result
// without a check.
const ItemTable* ItemOf(const BlackMarketTable& offer) {
    return Main::m_GameTableManager->Find_ITM_Table(offer.m_iITMIndex);
}

}  // namespace

void BlackMarketWindow::Describe(Schema<BlackMarketWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void BlackMarketWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
}

void BlackMarketWindow::CloseWindow() {
    HideWindow(*this);
}

void BlackMarketWindow::UpdateWindow() {
    m_SlotList->Show<BlackMarketSlot>(Main::m_GameTableManager->m_BMK.Where(ItemOf));
}

void BlackMarketSlot::Describe(Schema<BlackMarketSlot>& schema) {
    schema.FIELD(m_GradeSprite).FIELD(m_ItemImageSprite).FIELD(m_ItemNameLabel).FIELD(m_RewardCntLabel);
    schema.FIELD(m_NeedJewelLabel).FIELD(m_GetEffectObj).HANDLER(ClickBuyBtn);
}

void BlackMarketSlot::SetData(const BlackMarketTable* offer) {
    m_pBMK = offer;
    const ItemTable& item = *ItemOf(*offer);
    m_GradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(item.m_iGrade));
    m_ItemImageSprite->SetSprite(item.IconFileName);
    m_ItemNameLabel->SetText(item.ItemName.Get());
    m_RewardCntLabel->SetText(ToText(offer->m_iRewardCnt));
    m_NeedJewelLabel->SetText(ToText(offer->m_iNeedJewel));
    m_GetEffectObj->SetActive(false);
}

void BlackMarketSlot::ClickBuyBtn() {
    UserData& user = *Main::m_UserData;
    // A balance equal to the price is enough: with 50 jewels and a price of 50 the purchase goes
    // through.
    if (user.m_HaveJewel < m_pBMK->m_iNeedJewel) return ShowNotice(Text::NotEnoughJewels);
    user.AddJewel(-m_pBMK->m_iNeedJewel);
    user.AddItem(m_pBMK->m_iITMIndex, m_pBMK->m_iRewardCnt);
    Replay(*m_GetEffectObj);
}
