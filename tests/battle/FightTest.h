#pragma once

#include <functional>

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "support/GameTest.h"

// A game in the lobby, with ways to steer a fight blow by blow. No floor has a story to wait for.
class FightTest : public GameTest {
protected:
    static constexpr float Frame = 1.f / Time::FramesPerSecond;
    static constexpr float Deadly = 1e12f;

    void SetUp() override {
        GameTest::SetUp();
        for (StageTable& floor : Tables().m_SST) floor.Talk = {};
        Enemy().m_PvPData.LoadPvPDataState("", PartySize);
        User().m_PvPSpawnIndex = {0, 1, 2, 3};
    }

    static StageManager& Stage() { return *Main::m_StageManager; }
    static MyCharManager& Party() { return *Main::m_MyCharManager; }
    static MonsterCharManager& Foe() { return *Main::m_MonsterCharManager; }
    static MyStat& Hero() { return Party().CurrentStat(); }
    static EnemyStat& Enemy() { return *Main::m_EnemyStat; }
    static int Achieved(int achievement) { return Tables().Find_ACV_Table(achievement)->m_CurACVValue; }
    static const Model& EnemyModel() { return *Foe().GetNode().GetAllBelow<Model>().front(); }

    // Gives the seconds that it took.
    float RunUntil(const std::function<bool()>& isDone) {
        const double start = Time::Game();
        StepUntil(isDone);
        return static_cast<float>(Time::Game() - start);
    }

    float RunUntil(STAGESTATE state) {
        return RunUntil([state] { return Stage().m_StageState == state; });
    }

    // Stops at the first enemy, with the current character holding its automatic attack.
    void Enter(StageType type) {
        Stage().EnterStage(type);
        RunUntil(STAGESTATE::LOADING);
        RunUntil(STAGESTATE::PLAYING);
        Hero().m_isAttacking = true;
    }

    void Leave() {
        Stage().SetState(STAGESTATE::LOADINGLOBBY);
        RunUntil(STAGESTATE::NONE);
    }

    static void Hit(float damage) { Party().Strike(nullptr, damage, false); }

    // Each runs the frame in which the state machine takes note.
    void KillEnemy() {
        RunUntil(STAGESTATE::PLAYING);
        Foe().EndGodMode();
        Hit(Deadly);
        Step(Frame);
    }

    void KillHero() {
        RunUntil(STAGESTATE::PLAYING);
        Party().AddDamage(nullptr, Deadly);
        Step(Frame);
    }
};
