#pragma once

#include <array>
#include <cstdint>

#include "core/GameTypes.h"
#include "core/record/OwnedItems.h"
#include "engine/scene/Behaviour.h"

// What one kind of owned item adds to the party's stats. Every UpdateStat starts from zero, and the bonuses keep their
// values until the next one.
template <class Bonus>
class GearStat : public Behaviour {
public:
    // Items climb the same level table as the characters.
    static int GetLevel(int64_t exp);
    static int64_t GetCurLevelExpValue(int64_t exp);
    static int64_t GetCurLevelMaxExpValue(int64_t exp);
    static int GetMaxLevel(const auto& item) { return LevelCap(item, item.Row() ? item.Row()->m_iGrade : 0); }

    // Null for a number that is no BuffType.
    Bonus* BonusOf(int buffType);

    Bonus fAddATK{};
    Bonus fAddAS{};
    Bonus fAddCoolTime{};
    Bonus fAddGold{};
    Bonus fAddCri{};
    Bonus fAddHP{};
    Bonus fAddMP{};
    Bonus fAddDemgam{};  // Damage reduction.

protected:
    void ClearBonuses();
};

// By character slot.
using PartyBonus = std::array<float, PartySize>;

class WeaponStat : public GearStat<PartyBonus> {
public:
    void UpdateStat();

    // The value of the highest tier that is open at this level; 0 below the first.
    static float ValueAt(const WeaponTable& row, int level);
};

class EquipStat : public GearStat<PartyBonus> {
public:
    static constexpr int NoSet = -1;

    void UpdateStat();
    bool isExistActiveSet(int character, int setRow) const;

    static float ValueAt(const EquipTable& row, int level);

    // The active rows of the set table, a run of places for each character.
    std::array<int, PartySize * ActiveSetsPerCharacter> m_CurActiveSetIndex{};

private:
    void UpdateCharacter(int character);
};

// The chosen angel serves all four characters.
class AngelStat : public GearStat<float> {
public:
    void UpdateStat();

    static int ValueAt(const AngelTable& row, int level, int percent);
};
