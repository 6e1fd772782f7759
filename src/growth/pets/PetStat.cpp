/*
 * Sums the opened passives of the summoned pets for each character and writes the totals into the
 * pet list's labels. The sums are cleared before each run, so repeating it counts nothing twice.
 */
#include "growth/pets/PetStat.h"

#include "core/Main.h"
#include "core/tables/ErrorList.h"
#include "core/tables/GameTableManager.h"
#include "engine/ui/Label.h"
#include "growth/pets/PetListWindow.h"

void PetStat::UpdateStat() {
    m_AddATK = m_AddHP = m_AddMP = m_AddAS = {};
    for (const PetTable& pet : Main::m_GameTableManager->m_PET) AddPassives(pet);

    const auto& labels = Main::m_PetListWindow->m_PartyStatLabel;
    for (int i = 0; i < std::ssize(labels); ++i) {
        // The labels run type by type: if PartySize were 4, label 6 would be type 1, character 2.
        const int type = i / PartySize;
        labels[i]->SetText(ErrorList::Message(Text::FirstPassive + type, BonusOf(type)[i % PartySize]));
    }
}

std::array<float, PartySize>& PetStat::BonusOf(int passiveType) {
    // The order must follow the PassiveType values, and callers must pass a type within them.
    return *std::array{&m_AddATK, &m_AddHP, &m_AddMP, &m_AddAS}[passiveType];
}

void PetStat::AddPassives(const PetTable& pet) {
    if (pet.m_iElementType < 0 || pet.m_iElementType >= PartySize) return;
    if (pet.m_iGrade < 1 || pet.m_iGrade > PetTable::GradeCount) return;

    // Rank 2 adds the passives at 0 and 1; rank 0 adds none.
    for (int i = 0; i < std::min(pet.m_CurRank, PetTable::PassiveCount); ++i) {
        const PassiveTable* passive = Main::m_GameTableManager->Find_PSV_Table(pet.m_PassiveIndex[i]);
        if (!passive || passive->m_Type < 0 || passive->m_Type >= PassiveType::Count) continue;
        BonusOf(passive->m_Type)[pet.m_iElementType] += passive->m_GradeValue[pet.m_iGrade - 1];
    }
}
