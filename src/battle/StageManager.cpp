/*
 * Drives a fight as a state machine. SetState only notes the new state; the next Update runs its
 * opening step once through BeginState, and ContinueState then runs every frame until something
 * moves the state on. A fight goes from loading through the party's entry and the enemy's entry to
 * PLAYING, and from there SUCCESS or GAMEOVER leads to the next enemy, the next character, a
 * result window or the lobby. The two spawn counters tell how many characters each side of a
 * ladder fight has sent in.
 */
#include "battle/StageManager.h"

#include "battle/EnemyStat.h"
#include "battle/Ladder.h"
#include "battle/MyStat.h"
#include "battle/StageRows.h"
#include "battle/TalkWindowManager.h"
#include "battle/actors/AngelCharManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "battle/hud/MonsterHPBar.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageCharSlot.h"
#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/RivivalWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "core/flow/LobbyManager.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/stages/BossStageRewardWindow.h"
#include "ui/LoadingWindow.h"

using enum STAGESTATE;

namespace {

// How long the states last, in seconds.
constexpr float LoadingTime = 0.5f;
constexpr float PartyEntryTime = 2;
constexpr float LadderEntryTime = 0.5f;
constexpr float BossIntroTime = 3;  // At an attack speed of 1.
constexpr float ChainIntroTime = 0.2f;
constexpr float SuccessTime = 0.1f;
constexpr float KillBossTime = 3.2f;
constexpr float VictoryWindowDelay = 1;

constexpr float RunSpeed = 640;
constexpr float BackgroundStart = 640;
constexpr int StoryBackgroundCount = 15;

// ResetHP fills the MP and readies the skills as well, so the party meets a boss completely fresh.
void RefillParty() {
    for (MyStat* stat : Main::m_MyStat) stat->ResetHP();
}

void SpawnChosenAngel() {
    const UserData& user = *Main::m_UserData;
    const auto angel = user.FindAngel(user.m_CurSelectedAngelIndex);
    Main::m_AngelCharManager->Spawn_Angel(angel ? angel->m_ANGIndex : BattleAngel::None, user.m_CurSelectedAngelName);
}

// Spawn orders are data, the opponent's even from a snapshot, so a number outside the party is
// pulled to the nearest slot before it indexes an array: -1 becomes 0.
int AsSlot(int number) {
    return std::clamp(number, 0, PartySize - 1);
}

}  // namespace

void StageManager::EnterStage(StageType type) {
    SetStageType(type);
    Main::m_LobbyManager->SetState(GAMEROOMSTATE::STAGE);
}

// The flag must be right before LOADING begins, because MyStat::ResetStat reads it to decide
// whether to cut the party's attack.
void StageManager::SetStageType(StageType type) {
    m_StageType = type;
    m_isPvPStage = Ladder::Of(type) != nullptr;
}

void StageManager::SetState(STAGESTATE state) {
    // An enemy that fell after this frame's step has not been paid for yet; leaving or calling the boss in the next
    // frame, before the step comes round, must not take the win away.
    const bool isPlayersMove = state == LOADINGLOBBY || state == SPAWN_NBOSS;
    // Clearing m_ActiveOnce here keeps the win from being paid twice. In a ladder fight
    // BeginSuccess may itself call SetState for the next opponent; the state asked for here still
    // wins, as it is stored afterwards.
    if (m_StageState == SUCCESS && isPlayersMove && std::exchange(m_ActiveOnce, false)) BeginSuccess();
    // The reward of a win is paid at once and the enemy counted a moment later; leaving in that moment must not leave
    // it to be beaten and paid for again.
    const bool isCountDue = m_StageState == SUCCESS && !m_ActiveOnce && m_ActiveTime <= SuccessTime;
    // Up to SuccessTime the count is still to come, and later FinishSuccess has done it. Leaving
    // 0.05 seconds into SUCCESS therefore counts here, and leaving after 0.2 seconds does not
    // count again.
    if (state == LOADINGLOBBY && isCountDue) CountVictory();
    m_ActiveTime = 0;
    m_ActiveOnce = true;
    m_StageState = state;
    // The delayed boss call and victory windows belong to the fight that is being left.
    if (state == LOADINGLOBBY) CancelTweens(GetNode());
}

void StageManager::Update() {
    m_ActiveTime += Time::Delta();
    if (std::exchange(m_ActiveOnce, false)) BeginState();
    // An opening step may have called SetState, which raises m_ActiveOnce again. The new state
    // must then wait for its own opening step in the next frame before it continues.
    if (!m_ActiveOnce) ContinueState();
}

// PLAYING, KILLBOSS and NONE have nothing to open and fall to the default.
void StageManager::BeginState() {
    switch (m_StageState) {
        case LOADING: return BeginLoading();
        case SPAWN_MYCHAR: return SendInMyChar();
        case SPAWN_SUB1_NMONSTER: return BeginWave();
        case SPAWN_NMONSTER: return ClearForNextEnemy();
        case SPAWN_NBOSS:
        case SPWAN_SBOSS:
        case SPWAN_RANKINGBOSS:
        case SPWAN_RANKINGBOSS2: return BeginBossIntro();
        case SPAWN_PVP: return SendInOpponent();
        case SUCCESS: return BeginSuccess();
        case GAMEOVER: return BeginGameOver();
        case LOADINGLOBBY: return BeginLeaving();
        default: return;
    }
}

void StageManager::ContinueState() {
    // The action runs in every frame past the time, not just once, so it has to change the state
    // or bear being repeated.
    const auto after = [this](float seconds, const auto& act) {
        if (m_ActiveTime > seconds) act();
    };
    switch (m_StageState) {
        case LOADING: return after(LoadingTime, [this] { FinishLoading(); });
        case SPAWN_MYCHAR:
            return after(m_isPvPStage ? LadderEntryTime : PartyEntryTime, [this] { SetState(StateAfterMyChar()); });
        case SPAWN_SUB1_NMONSTER: return RunToEnemy(!m_isTalking);
        case SPAWN_NMONSTER: return CreateEnemy();
        case SPAWN_NBOSS:
        case SPWAN_SBOSS:
        case SPWAN_RANKINGBOSS:
            // A faster party arrives sooner: at an attack speed of 1.5 the run takes 2 seconds
            // instead of 3.
            return RunToEnemy(m_ActiveTime > BossIntroTime / Main::m_MyCharManager->CurrentStat().m_AttackSpeed);
        case SPWAN_RANKINGBOSS2: return RunToEnemy(m_ActiveTime > ChainIntroTime);
        case SPAWN_PVP: return after(LadderEntryTime, [this] { SetState(PLAYING); });
        case PLAYING: return Play();
        case SUCCESS: return after(SuccessTime, [this] { FinishSuccess(); });
        case KILLBOSS: return after(KillBossTime, [this] { FinishKillBoss(); });
        case LOADINGLOBBY: return after(LoadingTime, [this] { FinishLeaving(); });
        default: return;
    }
}

void StageManager::BeginLoading() {
    for (MyStat* stat : Main::m_MyStat) {
        stat->ResetStat();
        // This has to follow ResetStat, which works out the maximum HP that is filled in here.
        stat->ResetHP();
    }
    Main::m_LoadingWindow->OpenWindow();

    Main::m_MyCharManager->ResetForStage();
    Main::m_MonsterCharManager->ResetForStage();
    Main::m_EnemyAngelCharManager->Spawn_Angel(BattleAngel::None);
    Main::m_PetCharManager->RemovePet();
    Main::m_EnemyPetCharManager->RemovePet();

    // Both counters restart for each fight; a leftover count would make a ladder fight skip
    // characters or end early.
    m_MyCharPvPSpawnCharCnt = 0;
    m_EnemyCharPvPSpawnCharCnt = 0;
    m_TotalAttackPoint = 0;
    Main::m_InfinityDungeon2RankingWindow->ResetRankingBoss2();
    PrepareStageLook();
}

void StageManager::PrepareStageLook() {
    StageWindow& hud = *Main::m_StageWindow;
    Main::m_MonsterHPBar->Reset();
    Main::m_EnemyHPBar->Reset();
    hud.m_StageBar->Reset();
    hud.m_fBackgroundWidth = BackgroundStart;
    hud.ShowTimeBar(false);
    hud.ShowPlayTimeBar(false);
    hud.UpdateTotalDamageLabel();
    hud.m_RivivalBtnObj->SetActive(m_StageType == StageType::Normal);
    switch (m_StageType) {
        case StageType::Normal: return hud.ChangeNormalStageBG();
        case StageType::SpecialBoss: return hud.ChangeSpecialBossStageBG();
        case StageType::RankingBoss: return hud.ChangeRankingBossStageBG();
        case StageType::RankingBoss2: return hud.ChangeRankingBoss2StageBG();
        default: return;
    }
}

void StageManager::FinishLoading() {
    Main::m_LoadingWindow->CloseWindow();
    Main::m_StageWindow->OpenWindow();
    SetState(SPAWN_MYCHAR);
}

void StageManager::SendInMyChar() {
    StageWindow& hud = *Main::m_StageWindow;
    // Only the first entry clears the field. When a later character of a ladder fight steps in,
    // the opponent who beat the last one must stay. Outside ladder fights the counter remains 0,
    // so the field is always cleared.
    if (m_MyCharPvPSpawnCharCnt == 0) Main::m_MonsterCharManager->RemoveInstant();
    Main::m_UserData->m_CurMonsterSpawnCnt = 0;
    SpawnChosenAngel();

    for (StageCharSlot* button : hud.m_StageCharSlot) button->SetActive(!m_isPvPStage);
    if (m_isPvPStage) {
        // The counter picks a place in the chosen order, and that place names the slot: with an
        // order that starts 2, 0, the second character to enter is slot 0. The counter rises here,
        // so afterwards it includes the one just sent in.
        const int slot = AsSlot(Main::m_UserData->m_PvPSpawnIndex[AsSlot(m_MyCharPvPSpawnCharCnt++)]);
        hud.m_StageCharSlot[slot]->SetActive(true);
        hud.ClickChangeCharBtn(slot);
    }
    Main::m_MyCharManager->SetAnimation("appear", 0);
    for (MyHPBar* bar : Main::m_MyHPBar) bar->Reset();
}

// The count has already been raised by SendInMyChar, so 1 means that the first character has just
// entered and no opponent is there yet.
STAGESTATE StageManager::StateAfterMyChar() const {
    switch (m_StageType) {
        case StageType::Normal: return SPAWN_SUB1_NMONSTER;
        case StageType::Normal_Boss: return SPAWN_NBOSS;
        case StageType::SpecialBoss: return SPWAN_SBOSS;
        case StageType::RankingBoss: return SPWAN_RANKINGBOSS;
        case StageType::RankingBoss2: return SPWAN_RANKINGBOSS2;
        // A later character of a tournament meets the opponent who is still standing.
        default: return m_MyCharPvPSpawnCharCnt == 1 ? SPAWN_PVP : PLAYING;
    }
}

// Every kind of enemy entry passes through here, which is why m_PlayTime, and the time limit
// measured by it, starts anew for each enemy.
void StageManager::ClearForNextEnemy() {
    m_PlayTime = 0;
    Main::m_StageWindow->m_StageBar->UpdateStageProgressBar();
    Main::m_MonsterCharManager->RemoveInstant();
}

void StageManager::BeginWave() {
    ClearForNextEnemy();
    Main::m_MyCharManager->SetAnimation("run", 0);

    const UserData& user = *Main::m_UserData;
    // The story is told only at the start of a floor that is not below the highest cleared index,
    // so replaying an earlier floor skips it.
    if (user.m_CurSubStageIndex == 0 && user.m_CurStageIndex >= user.m_MaxClearStageIndex) {
        const StageTable& floor = CurrentFloor();
        // The remainder keeps the background between 1 and 15: floor 14 gets 15, and floor 15
        // starts over at 1.
        Main::m_TalkWindowManager->OpenWindow(floor.Talk.Get(), floor.m_Index % StoryBackgroundCount + 1);
    }
}

void StageManager::BeginBossIntro() {
    if (m_StageState == SPAWN_NBOSS) Main::m_UserData->m_CurMonsterSpawnCnt = 0;
    // Showing the bar also arms the time limit, because Play tests the bar's flag and not the
    // stage type.
    if (m_StageState == SPWAN_SBOSS) Main::m_StageWindow->ShowTimeBar(true);
    ClearForNextEnemy();
    // In the endless chain the party keeps its wounds from one boss to the next; it was filled
    // only while loading.
    if (m_StageState != SPWAN_RANKINGBOSS2) {
        RefillParty();
        // A floor's boss may have been called in the middle of a fight with a monster.
        Main::m_MonsterHPBar->SetActive(false);
        Main::m_EnemyHPBar->SetActive(false);
    }
    Main::m_StageWindow->ShowWarningEffect();
    Main::m_MyCharManager->SetAnimation("run", 0);
}

// Scrolls the background each frame until the caller's condition holds, then puts the enemy in
// place. For a wave without a story that is the very frame in which the wave began.
void StageManager::RunToEnemy(bool hasArrived) {
    Main::m_StageWindow->BackGroundScroll(RunSpeed);
    if (!hasArrived) return;
    if (m_StageState == SPWAN_RANKINGBOSS) Main::m_StageWindow->ShowPlayTimeBar(true);
    Main::m_MyCharManager->SetAnimation("idle", 0);
    CreateEnemy();
}

// The kind of enemy follows from the state, not the stage type, so the move to PLAYING has to come
// last.
void StageManager::CreateEnemy() {
    MonsterCharManager& enemy = *Main::m_MonsterCharManager;
    switch (m_StageState) {
        case SPAWN_NBOSS: enemy.CreateNormalBossMonster(); break;
        case SPWAN_SBOSS: enemy.CreateSpecialBossMonster(); break;
        case SPWAN_RANKINGBOSS: enemy.CreateRankingBossMonster(); break;
        case SPWAN_RANKINGBOSS2: enemy.CreateRankingBossMonster2(); break;
        default: enemy.CreateNormalMonster();
    }
    SetState(PLAYING);
}

void StageManager::SendInOpponent() {
    ClearForNextEnemy();
    EnemyStat& opponent = *Main::m_EnemyStat;
    const int slot = AsSlot(opponent.m_PvPData.m_SpawnCharIndex[AsSlot(m_EnemyCharPvPSpawnCharCnt++)]);
    // EnemyStat::InitOpponent reads its HP, attack and speed from this slot, so it must be set
    // before Init runs for the new character.
    opponent.m_iCurPvPEnemyCharIndex = slot;
    Main::m_EnemyHPBar->m_SlotIndex = slot;
    Main::m_EnemyStageSkillManager->Reset();
    Main::m_EnemyStageSkillManager->UpdateWindow();
    Main::m_MonsterCharManager->CreatePvPChar();
    Main::m_EnemyAngelCharManager->Spawn_Angel(opponent.m_PvPData.m_AngelIndex);
    Main::m_StageWindow->ClickChangeEnemyCharBtn(slot);
    Main::m_MonsterCharManager->SetAnimationChr("appear", 0);
}

void StageManager::Play() {
    m_PlayTime += Time::Delta();
    if (Main::m_StageWindow->m_isTimeBarShow && m_PlayTime > SpecialBossTimeLimit) SetState(GAMEOVER);
    if (m_isPvPStage) {
        Main::m_MonsterCharManager->NormalAttack();
    } else {
        Main::m_MonsterCharManager->BossAttack();
    }
}

void StageManager::BeginSuccess() {
    Main::m_StageWindow->ShowTimeBar(false);
    const Ladder* ladder = Ladder::Of(m_StageType);
    // The counter includes the opponent who has just fallen. With three a side, 1 and 2 bring in
    // the next one, and at 3 the reward is paid.
    if (ladder && m_EnemyCharPvPSpawnCharCnt < ladder->fighterCount) return SetState(SPAWN_PVP);
    RewardVictory();
}

void StageManager::FinishSuccess() {
    Main::m_MonsterHPBar->SetActive(false);
    // Counting comes before the switch because the Normal case reads m_CurMonsterSpawnCnt: while
    // it is not 0 the wave goes on with the next monster, and at 0 a new wave begins with a run.
    // The ranked fights reach this line every frame while they stay in SUCCESS, which is harmless
    // because CountVictory does nothing for them.
    CountVictory();
    switch (m_StageType) {
        case StageType::Normal:
            return SetState(Main::m_UserData->m_CurMonsterSpawnCnt != 0 ? SPAWN_NMONSTER : SPAWN_SUB1_NMONSTER);
        case StageType::Normal_Boss:
            // KILLBOSS lasts 3.2 seconds, so the window that opens after 1 second stays for about
            // 2.2 before FinishKillBoss closes it.
            Invoke(VictoryWindowDelay, [this] { ShowNormalStageClearWindow(); });
            return SetState(KILLBOSS);
        case StageType::SpecialBoss:
            Invoke(VictoryWindowDelay, [this] { ShowSpecialStageRewardWindow(); });
            return SetState(KILLBOSS);
        case StageType::RankingBoss2: return SetState(SPWAN_RANKINGBOSS2);
        // The ranked fights stay here until their result window leads back to the lobby.
        default: return;
    }
}

// Called from FinishSuccess, or from SetState when the player leaves first, but by only one of
// them for the same win.
void StageManager::CountVictory() {
    switch (m_StageType) {
        case StageType::Normal: return AddIndexNormalMonster();
        case StageType::Normal_Boss: return AddIndexNormalBoss();
        case StageType::SpecialBoss: return CountSpecialBoss();
        case StageType::RankingBoss2: return AddIndexRankingBoss2();
        default: return;
    }
}

void StageManager::ShowNormalStageClearWindow() {
    Main::m_NormalStageClearWindow->OpenWindow();
}

void StageManager::ShowSpecialStageRewardWindow() {
    Main::m_BossStageRewardWindow->OpenWindow();
}

// After a floor's boss the fight returns to ordinary waves through a full LOADING, which rebuilds
// and refills the party. A special boss leads back to the lobby instead.
void StageManager::FinishKillBoss() {
    if (m_StageType == StageType::SpecialBoss) return SetState(LOADINGLOBBY);
    SetStageType(StageType::Normal);
    SetState(LOADING);
    Main::m_NormalStageClearWindow->CloseWindow();
}

void StageManager::BeginGameOver() {
    m_isStageFirstDie = true;
    Main::m_StageWindow->ShowTimeBar(false);
    const Ladder* ladder = Ladder::Of(m_StageType);
    // In a ladder fight a fallen character is replaced while the side has any left: with two a
    // side, the first defeat sends in the second character, and the next one ends the fight.
    if (ladder && m_MyCharPvPSpawnCharCnt < ladder->fighterCount) return SetState(SPAWN_MYCHAR);

    switch (m_StageType) {
        case StageType::Normal:
        case StageType::Normal_Boss: return Main::m_GameOverWindow->OpenWindow();
        case StageType::SpecialBoss: return Main::m_SpecialBossGameOverWindow->OpenWindow();
        default: return RewardDefeat();
    }
}

void StageManager::BeginLeaving() {
    // Neither of these two has a button, so nothing else would close them; and a story that the back key broke off
    // belongs to the floor being left, as does the rebirth offered by its button, and a win's popup, whose only
    // button leads to the town.
    Main::m_NormalStageClearWindow->CloseWindow();
    Main::m_BossStageRewardWindow->CloseWindow();
    Main::m_TalkWindowManager->CloseWindow();
    Main::m_RivivalWindow->CloseWindow();
    Main::m_PvPWinWindow->CloseWindow();
    Main::m_Tournament2WinWindow->CloseWindow();
    Main::m_Tournament3WinWindow->CloseWindow();
    Main::m_Tournament4WinWindow->CloseWindow();
    Main::m_LoadingWindow->OpenWindow();
    // The fight is hidden behind the loading window here, and FinishLeaving opens the lobby after
    // LoadingTime.
    Main::m_StageWindow->CloseWindow();
}

void StageManager::FinishLeaving() {
    Main::m_LobbyWindow->OpenWindow();
    Main::m_LoadingWindow->CloseWindow();
    // The flag must drop before the stats are rebuilt, or ResetStat would apply the cut once more
    // and leave an attack of 1000 at 50.
    if (std::exchange(m_isPvPStage, false)) RestoreFullAttack();
    // NONE has neither an opening nor a continuing step, so the manager idles until the next
    // fight.
    SetState(NONE);
}

// Wraps the request so that the full attack is not restored while it is under way.
Routine StageManager::ReportLadderWin(Routine request) {
    m_isReportingWin = true;
    co_await request;
    m_isReportingWin = false;
    // If the player reached the lobby before the reply, FinishLeaving's restoration was held back
    // and is made up for here. If the fight is still on screen, the flag is set and FinishLeaving
    // does it later.
    if (!m_isPvPStage) RestoreFullAttack();
}

// The cut to the attack must not follow the party into the lobby, but the snapshot of a win report must carry it.
void StageManager::RestoreFullAttack() {
    if (m_isReportingWin) return;
    // The stats come first, so that the lobby's record is rebuilt from uncut values.
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    // The town's own record may have been rebuilt in the fight, by a window that the main menu opens there or by a
    // reply, and would keep the cut.
    Main::m_LobbyCharManager->InitMyCharData();
}
