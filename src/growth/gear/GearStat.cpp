/*
 * Turns the placed items into bonuses for the party. An update clears the bonuses, looks up the
 * placed ids in the user data, skips those without an item or a row, and computes a value from the
 * row and the item's level. BonusOf picks the member that receives it. Weapons and equipment add
 * up per character, while the chosen angel gives one value for all. The ValueAt functions also
 * feed the effect texts, so a changed formula alters both what is shown and what counts.
 */
#include "growth/gear/GearStat.h"

#include <algorithm>
#include <map>
#include <span>

#include "core/Main.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"

template <class Bonus>
int GearStat<Bonus>::GetLevel(int64_t exp) {
    return Main::m_GameTableManager->GetLevel(exp);
}

template <class Bonus>
int64_t GearStat<Bonus>::GetCurLevelExpValue(int64_t exp) {
    return Main::m_GameTableManager->GetCurLevelExpValue(exp);
}

template <class Bonus>
int64_t GearStat<Bonus>::GetCurLevelMaxExpValue(int64_t exp) {
    return Main::m_GameTableManager->GetCurLevelMaxExpValue(exp);
}

template <class Bonus>
Bonus* GearStat<Bonus>::BonusOf(int buffType) {
    // The position is the buff type's number, so the order here must follow BuffType.
    const std::array<Bonus*, BuffType::Count> bonuses{&fAddATK, &fAddAS, &fAddCoolTime, &fAddGold,
                                                      &fAddCri, &fAddHP, &fAddMP,       &fAddDemgam};
    return buffType >= 0 && buffType < BuffType::Count ? bonuses[buffType] : nullptr;
}

// Clears through BonusOf, so a bonus left out of its table would keep its old value.
template <class Bonus>
void GearStat<Bonus>::ClearBonuses() {
    for (int buffType = 0; buffType < BuffType::Count; ++buffType) *BonusOf(buffType) = {};
}

// The member templates are defined in this source file, so another Bonus type needs its own
// instantiation here to link.
template class GearStat<PartyBonus>;
template class GearStat<float>;

float WeaponStat::ValueAt(const WeaponTable& row, int level) {
    // Searches from the top, which relies on unlock levels that rise with the tier. If tiers open
    // at 1, 50 and 100, level 60 gets the second one's value.
    for (int tier = WeaponTable::TierCount - 1; tier >= 0; --tier) {
        if (row.m_UnLockLevel[tier] <= level) return row.m_BuffValue[tier];
    }
    return 0;
}

void WeaponStat::UpdateStat() {
    ClearBonuses();
    const UserData& user = *Main::m_UserData;
    for (int entry = 0; entry < std::ssize(user.m_WeaponDeckList); ++entry) {
        const auto weapon = user.FindWeapon(user.m_WeaponDeckList[entry]);
        const WeaponTable* row = weapon ? weapon->Row() : nullptr;
        if (PartyBonus* bonus = row ? BonusOf(row->m_iBuffType) : nullptr) {
            (*bonus)[entry / WeaponDeckSize] += ValueAt(*row, GetLevel(weapon->m_iCurExp));
        }
    }
}

float EquipStat::ValueAt(const EquipTable& row, int level) {
    return row.m_iBuffValue + row.m_PerLevelValue * static_cast<float>(level);
}

void EquipStat::UpdateStat() {
    ClearBonuses();
    // Zero could be a real row of the set table, so free places are marked with NoSet.
    m_CurActiveSetIndex.fill(NoSet);
    for (int character = 0; character < PartySize; ++character) UpdateCharacter(character);
}

void EquipStat::UpdateCharacter(int character) {
    const UserData& user = *Main::m_UserData;
    std::map<int, int> piecesOfFamily;
    for (const int id : std::span(user.m_EquipDeckList).subspan(character * EquipDeckSize, EquipDeckSize)) {
        const auto piece = user.FindEquip(id);
        const EquipTable* row = piece ? piece->Row() : nullptr;
        if (!row) continue;
        // Counted before the buff type is looked at, so a piece without a known buff still helps
        // to complete its set.
        ++piecesOfFamily[row->m_SetIndex];
        if (PartyBonus* bonus = BonusOf(row->m_iBuffType)) {
            (*bonus)[character] += ValueAt(*row, GetLevel(piece->m_iCurExp));
        }
    }

    int place = 0;
    for (const SetTable& set : Main::m_GameTableManager->m_SET) {
        // Sets are taken in table order until the character's places are full; later ones are left
        // out even if complete.
        if (place < ActiveSetsPerCharacter && piecesOfFamily[set.m_iSetIndex] >= set.m_iNeedSet) {
            m_CurActiveSetIndex[character * ActiveSetsPerCharacter + place++] = set.index;
        }
    }
}

bool EquipStat::isExistActiveSet(int character, int setRow) const {
    // Must come before the subspan, which is undefined outside the array.
    if (character < 0 || character >= PartySize) return false;
    const auto sets =
        std::span(m_CurActiveSetIndex).subspan(character * ActiveSetsPerCharacter, ActiveSetsPerCharacter);
    return std::ranges::find(sets, setRow) != sets.end();
}

int AngelStat::ValueAt(const AngelTable& row, int level, int percent) {
    const float atFullQuality = row.m_iBuffValue + row.m_PerLevelValue * static_cast<float>(level);
    // A value of 50 at full quality and 90 percent gives 45.
    return ToInt(atFullQuality / 100 * static_cast<float>(percent));
}

void AngelStat::UpdateStat() {
    ClearBonuses();
    const auto angel = Main::m_UserData->FindAngel(Main::m_UserData->m_CurSelectedAngelIndex);
    const AngelTable* row = angel ? angel->Row() : nullptr;
    if (float* bonus = row ? BonusOf(row->m_iBuffType) : nullptr) {
        *bonus = static_cast<float>(ValueAt(*row, GetLevel(angel->m_iCurExp), angel->m_Percent));
    }
}
