/*
 * Turns pet cards into Item::CardExchangeBox, one card per press of a row or all held cards in one
 * go. The list is built from the pets with a rank above zero, and each row works directly on the
 * table entry it was given, so the card counts held there are the shared state. A press on a row
 * changes the pet's count and the item, then the counter label, and last fills the row again from
 * the same entry.
 */
#include "growth/pets/ChangeCardWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "core/progress/ACVWindow.h"
#include "growth/pets/PetListSlot.h"

namespace {

// Boxes for one card, by the pet's grade.
using Rates = std::array<int, PetTable::GradeCount>;
// The entry at grade - 1 applies: a card of a grade 4 pet brings 8 boxes here and 2 in the table
// below.
constexpr Rates OneByOne{1, 2, 4, 8, 16};
constexpr Rates AllAtOnce{1, 1, 2, 2, 3};

int BoxesPerCard(const PetTable& pet, const Rates& rates) {
    // The clamp keeps the index inside the array: grade 0 is read as 1, and a grade above
    // GradeCount as the highest.
    return rates[std::clamp(pet.m_iGrade, 1, PetTable::GradeCount) - 1];
}

}  // namespace

void ChangeCardWindow::Describe(Schema<ChangeCardWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_HaveChangeCardCntLabel);
    schema.HANDLER(CloseWindow).HANDLER(ChangeAll);
}

void ChangeCardWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    ShowWindow(*this);
}

void ChangeCardWindow::CloseWindow() {
    HideWindow(*this);
}

void ChangeCardWindow::UpdateWindow() {
    UpdateLeftCardCntLabel();
    std::vector<PetTable*> summoned;
    for (PetTable& pet : Main::m_GameTableManager->m_PET) {
        if (pet.m_CurRank > 0) summoned.push_back(&pet);
    }
    m_SlotList->Show<ChangeCardSlot>(std::move(summoned));
}

void ChangeCardWindow::UpdateLeftCardCntLabel() {
    const ItemTable* box = Main::m_GameTableManager->Find_ITM_Table(Item::CardExchangeBox);
    m_HaveChangeCardCntLabel->SetText(ErrorList::Message(Text::CardExchangeCount, box ? box->m_CurCnt : 0));
}

void ChangeCardWindow::RefreshRows() {
    m_SlotList->Refresh();
}

void ChangeCardWindow::ChangeAll() {
    double boxes = 0;
    for (PetTable& pet : Main::m_GameTableManager->m_PET) {
        if (pet.m_HaveCardCnt <= 0) continue;
        // std::exchange empties the count while reading it, so no card is paid for twice. The sum
        // is a double because large counts times the rate could overflow an int; 3 cards of a
        // grade 5 pet add 9.
        boxes += static_cast<double>(std::exchange(pet.m_HaveCardCnt, 0)) * BoxesPerCard(pet, AllAtOnce);
    }
    Main::m_UserData->AddItem(Item::CardExchangeBox, ToInt(boxes));
    ShowNotice(Text::CardsExchanged, ToInt(boxes));
    CloseWindow();
}

void ChangeCardSlot::Describe(Schema<ChangeCardSlot>& schema) {
    schema.FIELD(m_PetSlot).FIELD(m_iItemNameLabel).FIELD(m_iNeedCardCntLabel).FIELD(m_GetEffectObj).FIELD(m_BuyBtn);
    schema.HANDLER(ClickBuy);
}

void ChangeCardSlot::SetData(PetTable* pet) {
    m_pPET = pet;
    m_NeedCnt = BoxesPerCard(*pet, OneByOne);
    m_PetSlot->SetData(pet);
    m_iItemNameLabel->SetText(pet->m_Name.Get());
    m_iNeedCardCntLabel->SetText(Format("x{0}", m_NeedCnt));
    m_BuyBtn->SetEnabled(pet->m_HaveCardCnt > 0);
}

void ChangeCardSlot::ClickBuy() {
    if (m_pPET->m_HaveCardCnt <= 0) return;
    // The card is taken before SetData runs below, so that the row sees the new count and disables
    // its button when the last card is gone.
    --m_pPET->m_HaveCardCnt;
    ACVWindow::AddACVCnt(Achievement::PetCardExchanges, 1);
    Main::m_UserData->AddItem(Item::CardExchangeBox, m_NeedCnt);
    Replay(*m_GetEffectObj);
    Main::m_SFXManager->PlaySound("Collect star 3");
    Main::m_ChangeCardWindow->UpdateLeftCardCntLabel();
    SetData(m_pPET);
}
