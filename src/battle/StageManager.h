#pragma once

#include <cstdint>

#include "battle/StageTypes.h"
#include "engine/scene/Behaviour.h"

struct ItemTable;
struct PetTable;

// Runs a fight from its loading screen to the return to the lobby. It does no fighting itself: the actors report a
// death by moving it to SUCCESS or GAMEOVER, and they act only while it is PLAYING.
class StageManager : public Behaviour {
public:
    static constexpr float SpecialBossTimeLimit = 20;

    // Hands the game flow over to a fight. Tickets and cool-downs are the caller's business.
    void EnterStage(StageType type);
    void SetStageType(StageType type);
    // The state begins with the next step.
    void SetState(STAGESTATE state);
    bool IsPlaying() const { return m_StageState == STAGESTATE::PLAYING; }

    void GetNextNormalMonsterIndex(int& monsterIndex, int& level) const;
    // Each counts a beaten enemy.
    void AddIndexNormalMonster();
    void AddIndexNormalBoss();
    void AddIndexRankingBoss2();

    // No floor lists any pet cards to drop, so both give -1.
    static int GetNormalStagetDropCardIndex() { return -1; }
    static int GetNormalBossStagetDropCardIndex() { return -1; }
    // The highest grade first.
    static bool PetCardListGradeSort(const PetTable& a, const PetTable& b);
    static bool ItemListGradeSort(const ItemTable& a, const ItemTable& b);

    STAGESTATE m_StageState = STAGESTATE::NONE;
    StageType m_StageType = StageType::Normal;
    bool m_isPvPStage = false;       // A fight against another player's snapshot is running.
    float m_PlayTime = 0;            // Seconds of PLAYING against the current enemy.
    int64_t m_TotalAttackPoint = 0;  // The score of the endless chain.
    bool m_isTalking = false;        // The story holds the first wave back.
    bool m_isStageFirstDie = false;  // From a defeat until a floor's boss falls, no boss is called automatically.

private:
    void Update() override;
    void BeginState();
    void ContinueState();

    void BeginLoading();
    void PrepareStageLook();
    void FinishLoading();
    void SendInMyChar();
    STAGESTATE StateAfterMyChar() const;
    void ClearForNextEnemy();
    void BeginWave();
    void BeginBossIntro();
    void RunToEnemy(bool hasArrived);
    void CreateEnemy();
    void SendInOpponent();
    void Play();
    void BeginSuccess();
    void FinishSuccess();
    void CountVictory();
    void FinishKillBoss();
    void BeginGameOver();
    void BeginLeaving();
    void FinishLeaving();
    Routine ReportLadderWin(Routine request);
    void RestoreFullAttack();

    void RewardVictory();
    void RewardDefeat();
    void CountSpecialBoss();

    void AutoClickSpawnBoss();
    void ShowNormalStageClearWindow();
    void ShowSpecialStageRewardWindow();

    float m_ActiveTime = 0;
    bool m_ActiveOnce = true;
    int m_MyCharPvPSpawnCharCnt = 0;
    int m_EnemyCharPvPSpawnCharCnt = 0;
    bool m_isReportingWin = false;
};
