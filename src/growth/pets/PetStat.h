#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/scene/Behaviour.h"

struct PetTable;

// What the passives of all summoned pets add to the characters of their elements.
class PetStat : public Behaviour {
public:
    // Starts from zero, and also writes the sums into the pet list's labels.
    void UpdateStat();

    // By character slot.
    std::array<float, PartySize> m_AddATK{};
    std::array<float, PartySize> m_AddHP{};
    std::array<float, PartySize> m_AddMP{};
    std::array<float, PartySize> m_AddAS{};

private:
    std::array<float, PartySize>& BonusOf(int passiveType);
    void AddPassives(const PetTable& pet);
};
