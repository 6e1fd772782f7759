#pragma once

#include "growth/pets/PetWindow.h"

class PassiveSlot;

// Announces a passive that has just been unlocked, and with the first one the new pet.
class PetPassiveFirstShowWindow : public PetWindow {
public:
    static void Describe(Schema<PetPassiveFirstShowWindow>& schema);

    void OpenWindow(bool isFirstSummon, PetTable* pet, int passivePosition);

private:
    Node* m_PetRoot = nullptr;
    Node* m_PassiveRoot = nullptr;  // Takes the pet's place when only the passive is new.
    PassiveSlot* m_PassiveSlot = nullptr;
    Node* m_SummonEffect = nullptr;
};
