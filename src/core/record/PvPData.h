#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/GameTypes.h"

// A snapshot of a player's party, which the ladders are fought against. The stats are by character slot.
struct PvPData {
    static constexpr int None = -1;

    // `fighterCount` is how many characters a side the ladder has. A text that is empty or does not parse, or whose
    // spawn order or divisors cannot be used in such a fight, gives the default opponent.
    void LoadPvPDataState(std::string_view text, int fighterCount);
    std::string ToStateText() const;

    std::string m_UserNickName;
    int m_ID = 0;                                   // The friend code.
    std::array<int, PartySize> m_SpawnCharIndex{};  // Entry k is the slot that enters k-th.
    std::array<float, PartySize> m_PvPATK{};
    std::array<float, PartySize> m_PvPHP{};
    std::array<float, PartySize> m_PvPAS{};
    std::array<float, PartySize> m_PvPMaxMP{};
    std::array<float, PartySize> m_PvPCool{};
    std::array<float, PartySize> m_PvPCri{};
    std::array<float, PartySize> m_PvPDamgam{};
    std::array<int, PartySize * ActiveSetsPerCharacter> m_PvPActiveSetIndex{};  // Set table positions, or None.
    std::array<int, PartySize> m_iLevel{};
    std::array<int, PartySize> m_SkinIndex{};
    int m_AngelIndex = None;  // A position in the angel table.
};
