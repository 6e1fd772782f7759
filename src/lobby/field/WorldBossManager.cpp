/*
 * Counts hits on the town mob and pays out when it falls.
 */
#include "lobby/field/WorldBossManager.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"

void WorldBossManager::Init() {
    m_WorldBossHP = MaxHP;
    HideDrops();
    ShowHP(m_WorldBossHP, MaxHP);
}

void WorldBossManager::AddDamage() {
    Replay(*m_HitEffect);
    m_Animator->Play("attacked", 0.f);
    // Health 0 still stands: ten hits bring 10 down to 0, and the eleventh makes it -1, which pays
    // and refills before ShowHP.
    if (--m_WorldBossHP < 0) {
        QuestListWindow::AddQuestCnt(QuestType::KIll_LOBBYMOB, 1);
        ACVWindow::AddACVCnt(Achievement::TownMobsKilled, 1);
        GiveBoxes(Item::TownBox, 1);
        m_WorldBossHP = MaxHP;
    }
    ShowHP(m_WorldBossHP, MaxHP);
}
