#include "growth/pets/PetListWindow.h"

#include "core/Game.h"
#include "growth/pets/PetInfoWindow.h"
#include "growth/pets/PetListSlot.h"
#include "growth/pets/PetStat.h"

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
    Main::m_PetStat->UpdateStat();
}
