/*
 * Fills in the enemy's fighting values whenever a new one appears, from the level's row for a
 * monster or from the snapshot's current slot for another player's character. Init makes that
 * choice by the stage manager's flag and then resets the HP bar, so the stage type and the slot
 * must be set before it.
 */
#include "battle/EnemyStat.h"

#include <span>

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "core/Game.h"

namespace {

constexpr float MonsterAttackInterval = 2;
constexpr float BossToMonsterAttack = 10;

}  // namespace

void EnemyStat::Init(int level) {
    m_pLVT = &LevelRow(level);
    m_iLevel = level;
    m_LastAttackTime = Time::Game();
    if (Main::m_StageManager->m_isPvPStage) {
        InitOpponent();
    } else {
        InitMonster();
    }
    Main::m_EnemyHPBar->Reset();
}

void EnemyStat::InitMonster() {
    const StageType type = Main::m_StageManager->m_StageType;
    SetMaxHP(type == StageType::Normal ? m_pLVT->m_iNormalEnemyHP : m_pLVT->m_iBossHP);
    m_CurAttackStr = static_cast<float>(m_pLVT->m_iBossATK);
    m_CurAttackInterval = MonsterAttackInterval;
    // A normal monster hits with a tenth of the boss value of its level: 500 becomes 50.
    if (type == StageType::Normal) m_CurAttackStr /= BossToMonsterAttack;
    if (type == StageType::RankingBoss) m_CurAttackStr = m_CurAttackInterval = 0;
}

void EnemyStat::InitOpponent() {
    const int slot = m_iCurPvPEnemyCharIndex;
    SetMaxHP(m_PvPData.m_PvPHP[slot]);
    m_CurAttackStr = m_PvPData.m_PvPATK[slot];
    // The snapshot holds attacks per second, so a speed of 2 gives an interval of 0.5 seconds.
    m_CurAttackInterval = 1 / m_PvPData.m_PvPAS[slot];
    SetMaxMP();
    // The buffs belong to the character whose blows started them, and who is gone.
    m_fEquip6BuffLeftTime = m_fEquip3BuffLeftTime = m_fEquip10BuffLeftTime = m_fEquip12BuffLeftTime = 0;
}

void EnemyStat::SetMaxHP(double maxHP) {
    m_CurHP = m_MaxHP = maxHP;
    float& smallest = Main::m_UserData->MinMaxMonsterHP;
    if (maxHP < smallest) smallest = static_cast<float>(maxHP);
}

void EnemyStat::SetMaxMP() {
    m_CurMP = m_MaxMP = m_PvPData.m_PvPMaxMP[m_iCurPvPEnemyCharIndex];
}

void EnemyStat::AddHP(float amount) {
    m_CurHP = std::max(0., m_CurHP + amount);
    Main::m_EnemyHPBar->UpdateHPBar();
}

bool EnemyStat::isExistActiveSet(int slot, int set) const {
    // The sets of all characters lie in one flat array, in which each slot owns a run of
    // ActiveSetsPerCharacter entries.
    const auto sets =
        std::span(m_PvPData.m_PvPActiveSetIndex).subspan(slot * ActiveSetsPerCharacter, ActiveSetsPerCharacter);
    return std::ranges::find(sets, set) != sets.end();
}

void EnemyStat::Update() {
    // Monsters never regenerate. An opponent's buffs also stand still outside PLAYING, since
    // Recover is what wears them off here.
    if (Main::m_StageManager->m_isPvPStage && Main::m_StageManager->IsPlaying()) Recover(m_MaxHP);
}
