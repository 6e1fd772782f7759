#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/Engine.h"

class RowList;

// The collection: a card for every pet there is, under what their passives add to each character.
class PetListWindow : public Behaviour {
public:
    static void Describe(Schema<PetListWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    // Also recomputes the pets' bonuses.
    void UpdatePetList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    // One run of character slots for each PassiveType. PetStat writes them.
    std::array<Label*, PassiveType::Count * PartySize> m_PartyStatLabel{};

private:
    RowList* m_SlotList = nullptr;
};
