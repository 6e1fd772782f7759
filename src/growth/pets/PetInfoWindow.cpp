/*
 * Shows one pet with its passives and, for a pet of the collection, lets the player summon it,
 * raise its rank and choose it for its element. Summoning and rank-up both run as a timed charge:
 * the click sets a flag, Charge fills the gauge and then calls the finishing method, which clears
 * the flag and redraws this window, the pet list and the card exchange rows. Cards and rank are
 * changed on the table entry itself, so the other windows read the same values.
 */
#include "growth/pets/PetInfoWindow.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "growth/pets/ChangeCardWindow.h"
#include "growth/pets/PetListSlot.h"
#include "growth/pets/PetListWindow.h"
#include "growth/pets/PetPassiveFirstShowWindow.h"

namespace {

constexpr float SummonSeconds = 0.5f;
constexpr float UpgradeSeconds = 1;
constexpr float SummonedFigureDelay = 1;
constexpr float FirstPassiveDelay = 2;
constexpr float LaterPassiveDelay = 1;

void RaiseRank(PetTable& pet) {
    // The price depends on the present rank, so it must be paid before the rank goes up. Both
    // click handlers check HasCardsForNextRank first; this function does not check again.
    pet.m_HaveCardCnt -= CommonFuctions::GetPetNeedCardCnt(pet.m_CurRank);
    pet.m_CurRank = SaturatingAdd(pet.m_CurRank, 1);
}

}  // namespace

void PetInfo2Window::Describe(Schema<PetInfo2Window>& schema) {
    schema.Include<PetWindow>().FIELD(m_PassiveSlot);
}

void PetInfo2Window::OpenWindow(PetTable* pet) {
    if (m_isVisible || !pet) return;
    Show_Pet(*pet);
    UpdateWindow();
    ShowWindow(*this);
}

void PetInfo2Window::UpdateWindow() {
    for (int i = 0; i < PetTable::PassiveCount; ++i) {
        m_PassiveSlot[i]->SetData(m_pPET, m_pPET->m_PassiveIndex[i], m_pPET->m_CurRank, i);
    }
}

void PetInfoWindow::Describe(Schema<PetInfoWindow>& schema) {
    schema.Include<PetInfo2Window>().FIELD(m_PetCurRankLabel).FIELD(m_CurAttackLabel);
    schema.FIELD(m_CurHaveCardGauge).FIELD(m_CurHaveCardCntLabel).FIELD(m_UpgradingGauge);
    schema.FIELD(m_SummonBtn).FIELD(m_UpgradeBtn).FIELD(m_UseBtn).FIELD(m_UnUseBtn);
    schema.FIELD(m_UpgradeEffectObj).FIELD(m_UpgradeCompleteEffectObj);
    schema.HANDLER(ClickSummon).HANDLER(ClickUpgrade).HANDLER(ClickUse).HANDLER(ClickUnUse);
}

void PetInfoWindow::OpenWindow(PetTable* pet) {
    if (m_isVisible) return;
    m_UpgradeCompleteEffectObj->SetActive(false);
    // The base method is not virtual, but the UpdateWindow it calls is, so the rank, gauge and
    // buttons are filled in before the window shows.
    PetInfo2Window::OpenWindow(pet);
}

void PetInfoWindow::CloseWindow() {
    // The delayed finish of a charge works on m_pPET. If the window could close meanwhile, it
    // could be opened for another pet, and that one would get the rank.
    if (!IsCharging()) HideWindow(*this);
}

void PetInfoWindow::UpdateWindow() {
    PetInfo2Window::UpdateWindow();
    const PetTable& pet = *m_pPET;
    m_PetCurRankLabel->SetText(ToText(pet.m_CurRank));
    m_CurAttackLabel->SetText(ToText(pet.GetATK()));
    ShowCardProgress(pet, *m_CurHaveCardGauge, *m_CurHaveCardCntLabel);

    const bool isSummoned = pet.m_CurRank > 0;
    m_SummonBtn->SetActive(pet.m_CurRank == 0);
    m_SummonBtn->SetEnabled(HasCardsForNextRank(pet));
    m_UpgradeBtn->SetActive(isSummoned);
    m_UpgradeBtn->SetEnabled(HasCardsForNextRank(pet));
    m_UseBtn->SetActive(isSummoned && !IsChosenPet(pet));
    m_UnUseBtn->SetActive(isSummoned && IsChosenPet(pet));
}

void PetInfoWindow::ClickSummon() {
    if (IsCharging() || m_pPET->m_CurRank != 0 || !HasCardsForNextRank(*m_pPET)) return;
    m_Summoning = true;
    // The figure stays hidden through the charge and for SummonedFigureDelay after it, so it
    // appears 0.5 + 1 = 1.5 seconds after the click. The passive's popup follows a second later.
    m_ModelingRoot->SetActive(false);
    Charge(SummonSeconds, &PetInfoWindow::SummonEnd);
}

void PetInfoWindow::SummonEnd() {
    m_Summoning = false;
    // This comes before the redraw and the popup, as both take the new rank from the table entry.
    RaiseRank(*m_pPET);
    ShowNewRank();
    Invoke(SummonedFigureDelay, [this] { m_ModelingRoot->SetActive(true); });
    AnnouncePassive(FirstPassiveDelay);
    QuestListWindow::AddQuestCnt(QuestType::Summon_Pet, 1);
    ACVWindow::AddACVCnt(Achievement::PetsSummoned, 1);
}

void PetInfoWindow::ClickUpgrade() {
    if (IsCharging() || m_pPET->m_CurRank <= 0 || !HasCardsForNextRank(*m_pPET)) return;
    m_Upgrading = true;
    // Here the cards and the rank change as the charge starts, while a summoning changes them at
    // its end. The labels keep the old rank until ShowNewRank.
    RaiseRank(*m_pPET);
    ACVWindow::UpdateACV(Achievement::PetRank, m_pPET->m_CurRank);
    Charge(UpgradeSeconds, &PetInfoWindow::UpdateComplete);
}

void PetInfoWindow::UpdateComplete() {
    m_Upgrading = false;
    ShowNewRank();
    // Each rank up to PassiveCount opens one passive. Above that there is no entry at rank - 1, so
    // AnnouncePassive must not be called.
    if (m_pPET->m_CurRank <= PetTable::PassiveCount) AnnouncePassive(LaterPassiveDelay);
}

void PetInfoWindow::Charge(float seconds, void (PetInfoWindow::*finish)()) {
    Replay(*m_UpgradeEffectObj);
    m_UpgradingGauge->SetActive(true);
    m_UpgradingGauge->SetValue(0);
    TweenValue(GetNode(), 0, 1, seconds, [this](float value) { m_UpgradingGauge->SetValue(value); }).With(Ease::Linear);
    // Runs as long as the linear tween above, so the finish comes when the gauge is full.
    Invoke(seconds, [this, finish] { (this->*finish)(); });
}

void PetInfoWindow::ShowNewRank() {
    m_UpgradingGauge->SetActive(false);
    m_UpgradeEffectObj->SetActive(false);
    Replay(*m_UpgradeCompleteEffectObj);
    UpdateWindow();
    Main::m_PetListWindow->UpdatePetList();
    Main::m_ChangeCardWindow->RefreshRows();
}

// The window may show another pet by the time the popup comes, so the call keeps its own.
void PetInfoWindow::AnnouncePassive(float delay) {
    Invoke(delay, [pet = m_pPET, rank = m_pPET->m_CurRank] {
        // Rank 1 opens the entry at index 0 and also presents the new pet; rank 3 opens the one at
        // index 2 and shows only the passive.
        Main::m_PetPassiveFirstShowWindow->OpenWindow(rank == 1, pet, pet->m_PassiveIndex[rank - 1]);
    });
}

void PetInfoWindow::ClickUse() {
    Choose(m_pPET->m_Index);
}

void PetInfoWindow::ClickUnUse() {
    Choose(UserData::None);
}

void PetInfoWindow::Choose(int petIndex) {
    const int element = m_pPET->m_iElementType;
    // There is one place for each element, so a new choice replaces the pet chosen before it, and
    // UserData::None empties the place. An element outside the party leaves the choices as they
    // are.
    if (element >= 0 && element < PartySize) Main::m_UserData->m_SelectedPetIndex[element] = petIndex;
    Main::m_ChangeCardWindow->RefreshRows();
    Main::m_PetListWindow->CloseWindow();
    // Closing the list closes the detail window with it, but the list returns at once when it is
    // not open, so this call is needed as well.
    CloseWindow();
}
