/*
 * Sells weapons for tickets at a price set by their grade. The window fills the list with a row
 * for each weapon of the table and shows the tickets held. A slot keeps its row and price from
 * SetData, and ClickBuy relies on both. After a purchase the slot has the window renew its ticket
 * count.
 */
#include "growth/gear/ChangeWeaponWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "core/progress/ACVWindow.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/GearSlot.h"

namespace {

// A grade outside 1 to 5 takes the nearest price: grade 3 costs 40, grade 0 costs 10 and grade 9
// costs 160.
int PriceOfGrade(int grade) {
    constexpr std::array prices{10, 20, 40, 80, 160};
    return prices[std::clamp<int>(grade, 1, prices.size()) - 1];
}

}  // namespace

void ChangeWeaponWindow::Describe(Schema<ChangeWeaponWindow>& schema) {
    schema.Include<GearList>().FIELD(m_HaveChangeCardCntLabel);
}

// The list gets pointers into the table itself, so the table must stay in place while slots hold
// them.
void ChangeWeaponWindow::UpdateWindow() {
    UpdateLeftCardCntLabel();
    std::vector<const WeaponTable*> rows;
    for (const WeaponTable& row : Main::m_GameTableManager->m_WPT) rows.push_back(&row);
    m_SlotList->Show<ChangeWeaponSlot>(std::move(rows));
}

void ChangeWeaponWindow::UpdateLeftCardCntLabel() {
    m_HaveChangeCardCntLabel->SetText(ErrorList::Message(Text::WeaponTicketCount, Gear::Held(Item::WeaponTicket)));
}

void ChangeWeaponSlot::Describe(Schema<ChangeWeaponSlot>& schema) {
    schema.FIELD(m_WeaponSlot).FIELD(m_iItemNameLabel).FIELD(m_EffectLabel).FIELD(m_iNeedCardCntLabel);
    schema.FIELD(m_GetEffectObj).HANDLER(ClickBuy);
}

void ChangeWeaponSlot::SetData(const WeaponTable* row) {
    m_pWPT = row;
    m_NeedCnt = PriceOfGrade(row->m_iGrade);
    m_WeaponSlot->SetData(row->index);
    m_iItemNameLabel->SetText(row->ItemName.Get());
    m_EffectLabel->SetText(Gear::BuffText(row->m_iBuffType, row->m_BuffValue.front()));
    m_iNeedCardCntLabel->SetText(ToText(m_NeedCnt));
    m_GetEffectObj->SetActive(false);
}

// The tickets are checked before anything changes, so a refusal costs nothing. Holding exactly the
// price is enough.
void ChangeWeaponSlot::ClickBuy() {
    if (Gear::Held(Item::WeaponTicket) < m_NeedCnt) return ShowNotice(Text::NotEnoughWeaponTickets);
    Main::m_UserData->CreateWeapon(m_pWPT->index);
    Main::m_UserData->AddItem(Item::WeaponTicket, -m_NeedCnt);
    ACVWindow::AddACVCnt(Achievement::WeaponsBought, 1);
    Replay(*m_GetEffectObj);
    Main::m_SFXManager->PlaySound("Collect star 3");
    Main::m_ChangeWeaponWindow->UpdateLeftCardCntLabel();
}
