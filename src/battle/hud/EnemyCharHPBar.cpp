/*
 * Fills the plate from the opponent's snapshot in a fight between players, and empties and hides
 * it in any other. The base class draws the bar from CurHP and MaxHP, which read the one enemy
 * stat whatever the slot.
 */
#include "battle/hud/EnemyCharHPBar.h"

#include "battle/EnemyStat.h"
#include "battle/StageManager.h"
#include "core/Game.h"

void EnemyCharHPBar::Describe(Schema<EnemyCharHPBar>& schema) {
    schema.Include<FighterHPBar>().FIELD(m_EnemyCharNickNameLabel);
}

void EnemyCharHPBar::Reset() {
    const bool isOpponent = Main::m_StageManager->m_isPvPStage;
    const PvPData& snapshot = Main::m_EnemyStat->m_PvPData;
    SetActive(isOpponent);
    m_EnemyCharNickNameLabel->SetText(isOpponent ? snapshot.m_UserNickName : "");
    m_LevelLabel->SetText(isOpponent ? ToText(snapshot.m_iLevel[m_SlotIndex]) : "");
    ResetHP();
}

double EnemyCharHPBar::CurHP() const {
    return Main::m_EnemyStat->m_CurHP;
}

double EnemyCharHPBar::MaxHP() const {
    return Main::m_EnemyStat->m_MaxHP;
}
