#include "growth/pets/PetPassiveFirstShowWindow.h"

#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/pets/PetListSlot.h"

namespace {

constexpr float BurstDelay = 0.5f;

}  // namespace

void PetPassiveFirstShowWindow::Describe(Schema<PetPassiveFirstShowWindow>& schema) {
    schema.Include<PetWindow>().FIELD(m_PetRoot).FIELD(m_PassiveRoot).FIELD(m_PassiveSlot).FIELD(m_SummonEffect);
}

void PetPassiveFirstShowWindow::OpenWindow(bool isFirstSummon, PetTable* pet, int passivePosition) {
    if (m_isVisible || !pet) return;
    m_SummonEffect->SetActive(false);
    m_PetRoot->SetActive(isFirstSummon);
    m_PassiveRoot->SetActive(!isFirstSummon);
    if (isFirstSummon) Show_Pet(*pet);
    m_PassiveSlot->SetData(pet, passivePosition, pet->m_CurRank, 0);
    ShowWindow(*this);

    // A popup closed before its burst comes neither shows it nor sounds it, nor brings it early when it opens again.
    CancelTweens(GetNode());
    Invoke(BurstDelay, [this] {
        if (!m_isVisible) return;
        m_SummonEffect->SetActive(true);
        Main::m_SFXManager->PlaySound("SFX_PickItem_02");
    });
}
