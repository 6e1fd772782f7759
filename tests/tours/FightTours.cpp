/*
 * Enters stages directly, waits until the fight is on and ends it with one huge blow, so that the
 * result windows can be looked at without playing. The last tour sets up both sides of a duel
 * before entering it, then spawns a companion for each.
 */
#include "battle/EnemyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/RivivalWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "tours/Tour.h"

namespace {

constexpr float Deadly = 1e9f;

bool IsFighting() {
    return Main::m_StageManager->IsPlaying();
}

}  // namespace

TOUR(FightResults) {
    User().m_CurStageIndex = 30;
    User().m_MaxClearStageIndex = 40;
    Main::m_StageManager->EnterStage(StageType::Normal_Boss);
    StepUntil(IsFighting);
    Main::m_MyCharManager->AddDamage(nullptr, Deadly);
    Look("defeat", 1.5);
    Tap("GameOverWindow.ClickEnd");
    StepUntil(IsFighting);

    Tap("StageWindow.ClickRivivalBtn");
    Look("rebirth");
    Tap("RivivalWindow.CloseWindow");

    Main::m_StageManager->EnterStage(StageType::Normal_Boss);
    // StepUntil checks its condition before it runs a frame, and a fight was already on before
    // this stage was entered. The second of play lets the change begin, so the wait does not end
    // on the old fight.
    Step(1);
    StepUntil(IsFighting);
    Main::m_MonsterCharManager->AddDamage(nullptr, Deadly, Blow::Effect, Blow::Sound, false);
    Look("floor-cleared", 1.8);

    Main::m_StageManager->EnterStage(StageType::SpecialBoss);
    Main::m_NormalStageClearWindow->CloseWindow();
    StepUntil(IsFighting);
    Main::m_MyCharManager->AddDamage(nullptr, Deadly);
    Look("special-boss-defeat", 1);
    Tap("SpecialBossGameOverWindow.ClickEnd");
    Do("step 1\nopen TimeOverWindow");
    Look("time-over");
}

TOUR(Companions) {
    User().CreateAngel(3);
    // The selection holds the id of the piece just made, not the table index 3 it was made from.
    User().m_CurSelectedAngelIndex = User().m_AngelInven.back()->m_id;
    User().m_CurSelectedAngelName = "구름 Nimbus";
    User().m_PvPSpawnIndex = {1, 0, 2, 3};
    PvPData& opponent = Main::m_EnemyStat->m_PvPData;
    // The load comes first, so that it cannot overwrite the values set below.
    opponent.LoadPvPDataState("", 1);
    opponent.m_SpawnCharIndex[0] = 3;
    opponent.m_PvPHP.fill(50000);
    opponent.m_AngelIndex = 7;

    Main::m_StageManager->EnterStage(StageType::PvP);
    StepUntil(IsFighting);
    Main::m_PetCharManager->Spawn_Pet(51, 10);
    Main::m_EnemyPetCharManager->Spawn_Pet(51, 10);
    Look("duel-companions", 0.4);
}
