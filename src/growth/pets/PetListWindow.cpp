#include "growth/pets/PetListWindow.h"

#include "core/Game.h"
#include "growth/gear/GearRules.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListSlot.h"

void PetListWindow::Describe(Schema<PetListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_PartyStatLabel).HANDLER(CloseWindow);
}

void PetListWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdatePetList();
    ShowWindow(*this);
}

void PetListWindow::CloseWindow() {
    if (!m_isVisible) return;
    Main::m_PetInfoWindow->CloseWindow();
    HideWindow(*this);
}

void PetListWindow::UpdatePetList() {
    std::vector<PetTable*> pets;
    for (PetTable& pet : Main::m_GameTableManager->m_PET) pets.push_back(&pet);
    m_SlotList->Show<PetListSlot>(std::move(pets));
    // The characters' own stats with it, which the pets' bonuses are part of, as the other growth windows keep them.
    Gear::ResetPartyStats();
}
