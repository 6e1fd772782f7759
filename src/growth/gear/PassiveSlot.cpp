/*
 * Fills the rows that explain what a weapon's tiers and a piece's set give. Each ShowLines walks
 * its array and passes the array index to SetData as the tier or set step, so the order of the
 * slots in the array decides what each one shows.
 */
#include "growth/gear/PassiveSlot.h"

#include "core/Game.h"
#include "growth/gear/GearRules.h"

void WeaponPassiveSlot::Describe(Schema<WeaponPassiveSlot>& schema) {
    schema.FIELD(m_Exp).FIELD(m_LockObj).FIELD(m_LockMessageLabel);
}

void WeaponPassiveSlot::SetData(const WeaponTable& row, int level, int tier) {
    m_Exp->SetText(Gear::BuffText(row.m_iBuffType, row.m_BuffValue[tier]));
    // Reaching the unlock level is enough: with an unlock level of 20, level 19 keeps the cover
    // and level 20 lifts it.
    m_LockObj->SetActive(level < row.m_UnLockLevel[tier]);
    m_LockMessageLabel->SetText(ErrorList::Message(Text::TierOpensAtLevel, row.m_UnLockLevel[tier]));
}

void EquipPassiveSlot::Describe(Schema<EquipPassiveSlot>& schema) {
    schema.FIELD(m_SetNameLabel).FIELD(m_ExplainLabel);
}

void EquipPassiveSlot::SetData(const EquipTable& row, int line) {
    const SetTable* set = Main::m_GameTableManager->Find_SET_Table_Num(row.m_SetIndex, line);
    // Set before the early return, so that a slot hidden for one piece comes back for the next one
    // whose set has this step.
    SetActive(set != nullptr);
    if (!set) return;
    m_SetNameLabel->SetText(set->SetName.Get());
    m_ExplainLabel->SetText(set->BuffText.Get());
}

void ShowLines(const TierLines& lines, const WeaponTable& row, int level) {
    for (int tier = 0; tier < std::ssize(lines); ++tier) lines[tier]->SetData(row, level, tier);
}

void ShowLines(const SetLines& lines, const EquipTable& row) {
    for (int line = 0; line < std::ssize(lines); ++line) lines[line]->SetData(row, line);
}
