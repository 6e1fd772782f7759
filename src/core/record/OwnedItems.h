#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/GrowthTables.h"

// What a weapon, a piece of equipment and an angel have in common. Each kind adds its table position and Row(), which
// is null when the table has no such row; such an item is still kept and saved.
struct OwnedItem {
    // Each grade and each upgrade raises the level cap by this much.
    static constexpr int LevelsPerUpgrade = 10;

    int m_id = 0;  // Unique within the kind, from 2, and never used again.
    int64_t m_iCurExp = 0;
    int m_iCurUpGrade = 0;

    // What the enchant window has shown of it in this run.
    bool m_FirstOpen = true;
    int m_iLastLevel = 0;
};

struct WeaponData : OwnedItem {
    const WeaponTable* Row() const;

    int m_WPTIndex = 0;
    int m_TempSortPoint = 0;
};

struct EquipData : OwnedItem {
    const EquipTable* Row() const;

    int m_EQPIndex = 0;
};

struct AngelData : OwnedItem {
    const AngelTable* Row() const;

    std::string m_AngelName;
    int m_ANGIndex = 0;
    int m_Percent = 0;  // Its quality, 50 to 100.
};

// Windows and rows may keep an item that has been dismantled, so items are shared.
template <class Owned>
using Inventory = std::vector<std::shared_ptr<Owned>>;

// The level that the item can reach before its next upgrade.
int LevelCap(const OwnedItem& item, int grade);
