// The part of StageManager that counts beaten enemies and chooses the next one.

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestListWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"

namespace {

constexpr float BossCallDelay = 1;

// The endless chain goes round the bosses of the monster table.
constexpr int FirstChainBoss = InfinityDungeon2RankingWindow::FirstBoss;
constexpr int LastChainBoss = 48;
constexpr int ChainLevelStep = 10;

}  // namespace

void StageManager::GetNextNormalMonsterIndex(int& monsterIndex, int& level) const {
    const UserData& user = *Main::m_UserData;
    const StageTable& floor = CurrentFloor();
    const float levelsPerWave = static_cast<float>(floor.m_iMaxLevel - floor.m_iMinLevel) / floor.m_iSubStageCnt;
    monsterIndex = floor.m_SpawnNormalMonsterList[user.m_CurMonsterSpawnCnt % StageTable::MonsterKindCount];
    level = SaturatingAdd(floor.m_iMinLevel, ToInt(levelsPerWave * user.m_CurSubStageIndex));
}

void StageManager::AddIndexNormalMonster() {
    UserData& user = *Main::m_UserData;
    const StageTable& floor = CurrentFloor();
    if (++user.m_CurMonsterSpawnCnt >= floor.m_iMaxMonsterSpawnCnt) {
        user.m_CurMonsterSpawnCnt = 0;
        user.m_CurSubStageIndex = SaturatingAdd(user.m_CurSubStageIndex, 1);
    }
    user.m_CurSubStageIndex = std::min(user.m_CurSubStageIndex, floor.m_iSubStageCnt);

    const bool isBossDue = user.m_CurSubStageIndex == floor.m_iSubStageCnt;
    Main::m_StageWindow->m_NormalBossBtnObj->SetActive(isBossDue);
    if (isBossDue) Invoke(BossCallDelay, [this] { AutoClickSpawnBoss(); });
}

// A button that the player has pressed already is gone, and its boss is on the way.
void StageManager::AutoClickSpawnBoss() {
    StageWindow& hud = *Main::m_StageWindow;
    if (!m_isStageFirstDie && hud.m_NormalBossBtnObj->IsActive()) hud.ClickBossSpawnBtn();
}

void StageManager::AddIndexNormalBoss() {
    UserData& user = *Main::m_UserData;
    user.m_CurStageIndex = SaturatingAdd(user.m_CurStageIndex, 1);
    user.m_CurSubStageIndex = 0;
    // The quests hear of it before the top floor repeats, or that floor could never count as cleared.
    QuestListWindow::QuestProcee_FloorClear();
    user.m_CurStageIndex = std::min(user.m_CurStageIndex, Main::m_GameTableManager->m_SST.Size() - 1);
    user.m_MaxClearStageIndex = std::max(user.m_MaxClearStageIndex, user.m_CurStageIndex);
    ACVWindow::UpdateACV(Achievement::HighestFloor, user.m_MaxClearStageIndex);
}

void StageManager::CountSpecialBoss() {
    UserData& user = *Main::m_UserData;
    user.m_MaxClearBossStageIndex = std::max(user.m_MaxClearBossStageIndex, user.m_CurBossStageIndex);
    QuestListWindow::QuestProcee_BSTClear(user.m_CurBossStageIndex);
    ACVWindow::UpdateACV(Achievement::HighestBossStage, user.m_MaxClearBossStageIndex);
}

void StageManager::AddIndexRankingBoss2() {
    UserData& user = *Main::m_UserData;
    user.m_SpawnRankingBoss2Level += ChainLevelStep;
    if (++user.m_SpawnRankingBoss2Index > LastChainBoss) user.m_SpawnRankingBoss2Index = FirstChainBoss;
}
