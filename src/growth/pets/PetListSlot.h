#pragma once

#include "engine/Engine.h"

struct PetTable;

// A pet's card: the layouts' <PetCard>.
class PetListSlot : public Behaviour {
public:
    static void Describe(Schema<PetListSlot>& schema);

    // Null changes nothing.
    void SetData(PetTable* pet);
    void ClickBtn();

    PetTable* m_pPET = nullptr;

private:
    // As a part of the collection, the card shows what the player has of the pet, and leads to its details.
    bool isInven = false;

    Sprite* m_PetFaceSprite = nullptr;
    Sprite* m_PetElementSprite = nullptr;
    Sprite* m_PetGradeSprite = nullptr;
    Node* m_UseMarkObj = nullptr;
    ProgressBar* m_CurCardGauge = nullptr;
    Label* m_CurCardCntLabel = nullptr;
    Node* m_UpObj = nullptr;
};

// One of a pet's passives: the layouts' <PassiveLine>.
class PassiveSlot : public Behaviour {
public:
    static void Describe(Schema<PassiveSlot>& schema);

    // The line is locked until the rank is above `slot`.
    void SetData(const PetTable* pet, int passivePosition, int rank, int slot);

private:
    Sprite* m_PassiveIcon = nullptr;
    Label* m_Name = nullptr;
    Node* m_LockObj = nullptr;
    Label* m_LockLevelLabel = nullptr;
};

// Whether the player holds the cards for the pet's next rank.
bool HasCardsForNextRank(const PetTable& pet);
// Whether it is the one chosen for its element.
bool IsChosenPet(const PetTable& pet);
// Shows the cards held against those that the next rank takes.
void ShowCardProgress(const PetTable& pet, ProgressBar& gauge, Label& label);
