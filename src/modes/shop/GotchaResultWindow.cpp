/*
 * Presents a drawn pet or a points prize and passes clicks back to GotchaWindow for another draw.
 * OpenWindow restarts the effect and hides both prize slots, then reveals the matching one after a
 * short delay. The checkbox for the automatic repeat lives here, and GotchaWindow reads it after a
 * draw to decide whether to schedule the next.
 */
#include "modes/shop/GotchaResultWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/pets/PetListSlot.h"
#include "modes/shop/GotchaWindow.h"

namespace {

constexpr float RevealDelay = 0.25f;
constexpr int RankThatUnlocksAll = 999;

int RollPoints() {
    // The limits are cumulative over 0 to 9,999, so the tests must stay in ascending order: a roll
    // of 9 pays 3,000,000 and a roll of 10 pays 1,000,000. The chances come to 0.1%, 0.9%, 9% and
    // 90%.
    const int roll = Random::Below(10'000);
    if (roll < 10) return 3'000'000;
    if (roll < 100) return 1'000'000;
    if (roll < 1000) return 100'000;
    return 10'000;
}

}  // namespace

void PlayPrizeEffect(Node& effect) {
    Replay(effect);
    Main::m_SFXManager->PlaySound("SFX_PickItem_02");
}

void GotchaResultWindow::Describe(Schema<GotchaResultWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_pPetSlot).FIELD(m_PointSlot).FIELD(m_SummonEffect).FIELD(m_RewardPointLabel);
    schema.FIELD(m_AutoCheckBox).FIELD(m_PetInfoRoot).FIELD(m_PetNameLabel).FIELD(m_PetCurRankLabel);
    schema.FIELD(m_CurAttackLabel).FIELD(m_CurHaveCardCntLabel).FIELD(m_CurHaveCardGauge).FIELD(m_PassiveSlot);
    schema.HANDLER(CloseWindow).HANDLER(ClickGotcha).HANDLER(ClickAuto);
}

void GotchaResultWindow::OpenWindow(int petPosition) {
    m_GotchaItemIndex = petPosition;
    PlayPrizeEffect(*m_SummonEffect);
    // The window can be opened again while it still shows the last prize, which would otherwise
    // stay in view until the new one is revealed.
    m_pPetSlot->SetActive(false);
    m_PointSlot->SetActive(false);

    PetTable* pet = Main::m_GameTableManager->Find_PET_Table(petPosition);
    m_PetInfoRoot->SetActive(pet != nullptr);
    if (petPosition == PointPrize) {
        Invoke(RevealDelay, [this] { ShowPoint(); });
    } else if (pet) {
        ShowPet(*pet);
    }
    ShowWindow(*this);
}

void GotchaResultWindow::ShowPet(PetTable& pet) {
    m_pPetSlot->SetData(&pet);
    Invoke(RevealDelay, [this] { m_pPetSlot->SetActive(true); });
    m_PetNameLabel->SetText(pet.m_Name.Get());
    m_PetCurRankLabel->SetText(ToText(pet.m_CurRank));
    m_CurAttackLabel->SetText(ToText(pet.m_ATK));
    ShowCardProgress(pet, *m_CurHaveCardGauge, *m_CurHaveCardCntLabel);
    for (int line = 0; line < PetTable::PassiveCount; ++line) {
        m_PassiveSlot[line]->SetData(&pet, pet.m_PassiveIndex[line], RankThatUnlocksAll, line);
    }
}

void GotchaResultWindow::ShowPoint() {
    const int points = RollPoints();
    Main::m_UserData->AddPoint(points);
    m_RewardPointLabel->SetText(ToText(points));
    m_PointSlot->SetActive(true);
}

void GotchaResultWindow::CloseWindow() {
    if (!m_isVisible) return;
    // A draw already scheduled by the repeat would otherwise still fire, spend jewels and open
    // this window again.
    Main::m_GotchaWindow->CancelPendingDraw();
    m_AutoCheckBox->SetOn(false);
    HideWindow(*this);
}

void GotchaResultWindow::ClickGotcha() {
    if (!IsRepeating()) Main::m_GotchaWindow->ClickGotcha();
}

void GotchaResultWindow::ClickAuto() {
    // With the box on, this makes the first draw, and GotchaWindow schedules the following ones
    // itself.
    if (IsRepeating()) Main::m_GotchaWindow->ClickGotcha();
}
