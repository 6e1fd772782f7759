/*
 * Works out skill cooldowns by dividing the default time by the character's rate: 10 seconds at
 * 1.25 become 8.
 */
#include "core/tables/CharacterTables.h"

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "core/Main.h"

float SkillTable::GetMyCoolTime() const {
    return m_fDefaultCoolTime / Main::m_MyStat[m_SlotIndex]->m_SkillCool;
}

float SkillTable::GetEnemyCoolTime() const {
    return m_fDefaultCoolTime / Main::m_EnemyStat->m_PvPData.m_PvPCool[m_SlotIndex];
}
