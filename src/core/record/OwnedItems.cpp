/*
 * Finds each item's table row by its stored index and works out how far an item can level.
 */
#include "core/record/OwnedItems.h"

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/base/Numbers.h"

const WeaponTable* WeaponData::Row() const {
    return Main::m_GameTableManager->Find_WPT_Table(m_WPTIndex);
}

const EquipTable* EquipData::Row() const {
    return Main::m_GameTableManager->Find_EQP_Table(m_EQPIndex);
}

const AngelTable* AngelData::Row() const {
    return Main::m_GameTableManager->Find_ANG_Table(m_ANGIndex);
}

int LevelCap(const OwnedItem& item, int grade) {
    // Grade 3 with 2 upgrades gives 50. Adding as doubles avoids int overflow.
    return ToInt((static_cast<double>(item.m_iCurUpGrade) + grade) * OwnedItem::LevelsPerUpgrade);
}
