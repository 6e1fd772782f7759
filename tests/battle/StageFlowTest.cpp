/*
 * Plays whole fights from entry to payout and checks the states they pass through, the windows
 * they open and what they leave in the user's bag and progress. A test usually sets the user's
 * progress or edits a table row, enters a stage type, then kills, taps or lets time run, and reads
 * the outcome through the shared Main objects. RunUntil waits for a state or a condition, and
 * where its result is compared it is the seconds that took. Several timings recur across tests:
 * about one second before a boss is called by itself, three for its intro and five for the defeat
 * window.
 */
#include "FightTest.h"
#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/NormalStageClearWindow.h"
#include "battle/results/RivivalWindow.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "growth/gear/GearStat.h"
#include "growth/gear/InvenWindow.h"
#include "growth/items/ItemInfoWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyCharSlot.h"
#include "lobby/hub/LobbyWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/stages/BossStageRewardWindow.h"

using enum STAGESTATE;

// Adds what the wave tests share: a check of the boss button and a shortcut past the climb that
// leads up to it.
class StageFlow : public FightTest {
protected:
    // Static and without parameters, so it serves both in an expectation and as a condition handed
    // to RunUntil.
    static bool IsBossButtonShown() { return Main::m_StageWindow->m_NormalBossBtnObj->IsActive(); }

    // Sets the wave counter to the floor's wave count before entering, which leaves the boss
    // button one kill away. The count comes from the floor the user stands on, so a test that
    // wants another floor must set m_CurStageIndex first.
    void EnterLastWave() {
        User().m_CurSubStageIndex = Tables().Find_SST_Table(User().m_CurStageIndex)->m_iSubStageCnt;
        Enter(StageType::Normal);
    }
};

TEST_F(StageFlow, WavesRiseInLevelAndThenCallTheBoss) {
    // Small round numbers keep the sums easy: three waves of five monsters make fifteen kills, and
    // the 30 levels between 10 and 40 are climbed in three steps of 10.
    StageTable& floor = *Tables().Find_SST_Table(0);
    floor.m_iMinLevel = 10;
    floor.m_iMaxLevel = 40;
    floor.m_iSubStageCnt = 3;
    floor.m_iMaxMonsterSpawnCnt = 5;
    floor.m_SpawnNormalMonsterList = {4, 0, 9, 2, 7};
    Enter(StageType::Normal);

    for (int kills = 0; kills < 15; ++kills) {
        RunUntil(PLAYING);
        EXPECT_FALSE(IsBossButtonShown());
        // The division drops the remainder, so kills 0 to 4 meet level 10, 5 to 9 meet level 20
        // and 10 to 14 meet level 30.
        EXPECT_EQ(Enemy().m_iLevel, 10 + kills / 5 * 10);
        // The spawn list starts over with each wave: after 7 kills the entry is 7 % 5 = 2, which
        // is monster 9.
        EXPECT_EQ(EnemyModel().ModelName(),
                  Tables().Find_PET_Table(floor.m_SpawnNormalMonsterList[kills % 5])->m_ModelingFileName);
        KillEnemy();
    }
    // After the fifteenth kill a monster of the highest level stands there with the button
    // showing. Nobody taps it, and the boss is still called about a second later.
    RunUntil(PLAYING);
    EXPECT_TRUE(IsBossButtonShown());
    EXPECT_EQ(Enemy().m_iLevel, 40);
    EXPECT_NEAR(RunUntil(SPAWN_NBOSS), 1, 0.1);

    // The wound is there to be healed: full HP once the boss fight starts proves that the hero is
    // restored on the way in.
    Hero().m_CurHP = 1;
    // Attack speed shortens the intro as well. The three seconds measured in
    // ABossCalledByHandIsNotCalledAgain become 3 / 1.5 = 2 here.
    Hero().m_AttackSpeed = 1.5f;
    EXPECT_NEAR(RunUntil(PLAYING), 2, 0.1);
    EXPECT_EQ(Hero().m_CurHP, Hero().m_MaxHP);
    // A boss takes its HP from the boss column of its level's row.
    EXPECT_EQ(Enemy().m_MaxHP, Tables().Find_LVT_Table(40)->m_iBossHP);

    KillEnemy();
    RunUntil(KILLBOSS);
    // The clear window opens one second after the fall and stays for about 2.2 more, then closes
    // without a tap as the next floor loads.
    EXPECT_NEAR(RunUntil([] { return Main::m_NormalStageClearWindow->m_isVisible; }), 1, 0.1);
    EXPECT_NEAR(RunUntil(LOADING), 2.2, 0.1);
    EXPECT_FALSE(Main::m_NormalStageClearWindow->m_isVisible);
    EXPECT_EQ(Stage().m_StageType, StageType::Normal);
    EXPECT_EQ(User().m_CurStageIndex, 1);
    EXPECT_EQ(User().m_CurSubStageIndex, 0);
    EXPECT_EQ(Achieved(Achievement::HighestFloor), 1);
    // The counter rises with each ordinary monster killed. The sixteenth was still standing when
    // the boss came, and the boss has a counter of its own.
    EXPECT_EQ(Achieved(Achievement::WavesWon), 15);
    EXPECT_EQ(Achieved(Achievement::FloorBossesBeaten), 1);
}

TEST_F(StageFlow, TheTopFloorRepeatsAndAFloorOutsideTheTableStillPlays) {
    const int top = Tables().m_SST.Size() - 1;
    // The second value lies far outside the table and would overflow if one were added to it. Both
    // must end on the top floor, for the current floor as well as for the highest one cleared.
    for (const int floor : {top, std::numeric_limits<int>::max()}) {
        User().m_CurStageIndex = floor;
        Enter(StageType::Normal_Boss);
        KillEnemy();
        RunUntil(KILLBOSS);
        EXPECT_EQ(User().m_CurStageIndex, top);
        EXPECT_EQ(User().m_MaxClearStageIndex, top);
        Leave();
    }
}

TEST_F(StageFlow, LeavingTheMomentABossFallsStillCountsIt) {
    Enter(StageType::Normal_Boss);
    KillEnemy();
    // Pressed at once, without waiting for KILLBOSS, so progress and achievement must not depend
    // on the clear sequence being played to its end.
    Do("key back");
    RunUntil(NONE);
    EXPECT_EQ(User().m_CurStageIndex, 1) << "the paid boss is not met again";
    EXPECT_EQ(Achieved(Achievement::HighestFloor), 1);

    // Special bosses keep their progress in fields of their own, apart from the floors.
    User().m_CurBossStageIndex = 2;
    Enter(StageType::SpecialBoss);
    KillEnemy();
    Do("key back");
    RunUntil(NONE);
    EXPECT_EQ(User().m_MaxClearBossStageIndex, 2);
    // Two seconds in the lobby give a reward window that was still due the time to turn up.
    Step(2);
    EXPECT_FALSE(Main::m_BossStageRewardWindow->m_isVisible);
}

// A skill's hit or a delayed blow lands after the frame's step, so the win has not begun when the next frame's tap
// comes.
TEST_F(StageFlow, AnEnemyThatFallsJustBeforeATapIsStillPaidFor) {
    const int boxes = Held(Item::FirstFloorBox);
    Enter(StageType::Normal_Boss);
    // The blow is dealt by hand so that the key press follows it directly, with no step in
    // between.
    Foe().EndGodMode();
    Hit(Deadly);
    Do("key back");
    RunUntil(NONE);
    EXPECT_EQ(User().m_CurStageIndex, 1);
    EXPECT_EQ(Achieved(Achievement::FloorBossesBeaten), 1);
    EXPECT_EQ(Held(Item::FirstFloorBox), boxes + 3);

    EnterLastWave();
    KillEnemy();
    RunUntil(IsBossButtonShown);
    RunUntil(PLAYING);
    Foe().EndGodMode();
    // The same gap, this time ahead of the boss button: the fallen monster must be paid before the
    // boss takes its place.
    Hit(Deadly);
    Tap("StageWindow.ClickBossSpawnBtn");
    // One from KillEnemy and one from the blow just before the tap. The floor boss beaten earlier
    // is not counted as a wave.
    EXPECT_EQ(Achieved(Achievement::WavesWon), 2);
}

TEST_F(StageFlow, TheBossButtonDoesNotUndoAFallThatCameJustBefore) {
    EnterLastWave();
    KillEnemy();
    RunUntil(IsBossButtonShown);
    RunUntil(PLAYING);
    // The damage goes straight to the party, so the tap arrives before a step has dealt with the
    // fall.
    Party().AddDamage(nullptr, Deadly);
    Tap("StageWindow.ClickBossSpawnBtn");
    Step(1);
    EXPECT_TRUE(Main::m_GameOverWindow->m_isVisible);
    // Calling a boss normally refills the hero, so zero HP shows that the button did not bring him
    // back to life.
    EXPECT_EQ(Hero().m_CurHP, 0);
    EXPECT_TRUE(Stage().m_isStageFirstDie);
}

TEST_F(StageFlow, AfterADefeatTheBossMustBeCalledByHandUntilOneFalls) {
    EnterLastWave();
    KillHero();
    EXPECT_NEAR(RunUntil(LOADING), 5, 0.1) << "the defeat window decides by itself";
    Leave();

    EnterLastWave();
    KillEnemy();
    // Twice the second after which an undefeated user gets the boss by itself. Staying in Normal
    // shows that the defeat has switched the automatic call off.
    Step(2);
    EXPECT_EQ(Stage().m_StageType, StageType::Normal);

    Tap("StageWindow.ClickBossSpawnBtn");
    KillEnemy();
    // Beating a boss clears the mark that the defeat has set.
    EXPECT_FALSE(Stage().m_isStageFirstDie);
}

TEST_F(StageFlow, ABossCalledByHandIsNotCalledAgain) {
    EnterLastWave();
    KillEnemy();
    RunUntil(IsBossButtonShown);
    // Tapped while the automatic call is still pending. If that call went through as well, it
    // would start the intro again and PLAYING would come later than three seconds.
    Tap("StageWindow.ClickBossSpawnBtn");
    EXPECT_NEAR(RunUntil(PLAYING), 3, 0.1) << "the intro runs once";
    Leave();

    // A boss that comes and falls within the second leaves its floor cleared.
    EnterLastWave();
    KillEnemy();
    RunUntil(IsBossButtonShown);
    // At this speed the intro lasts 3 / 6 = 0.5 seconds, so the boss can be dead before the one
    // second of the automatic call has passed.
    Hero().m_AttackSpeed = 6;
    Tap("StageWindow.ClickBossSpawnBtn");
    KillEnemy();
    EXPECT_NEAR(RunUntil(LOADING), 3.3, 0.1);
    EXPECT_FALSE(Main::m_NormalStageClearWindow->m_isVisible);
    // Exactly one floor up: the late call neither takes the clear back nor adds a second one.
    EXPECT_EQ(User().m_CurStageIndex, 1);
}

TEST_F(StageFlow, NothingOfAFightOutlivesLeavingIt) {
    // Leaves the fight and then waits two seconds, long enough for a boss call or a result window
    // that is still pending to show itself in the lobby.
    const auto expectQuietLobby = [this] {
        Leave();
        Step(2);
        EXPECT_EQ(Stage().m_StageState, NONE);
        EXPECT_TRUE(Main::m_LobbyWindow->m_isVisible);
        EXPECT_FALSE(Main::m_NormalStageClearWindow->m_isVisible);
        EXPECT_FALSE(Main::m_BossStageRewardWindow->m_isVisible);
    };
    EnterLastWave();
    KillEnemy();
    // Left here, the fight still has its automatic boss call ahead of it.
    RunUntil(IsBossButtonShown);
    expectQuietLobby();

    for (const StageType type : {StageType::Normal_Boss, StageType::SpecialBoss}) {
        // A floor boss's clear window opens about one second after the fall, so the two times
        // leave once before it opens and once while it is up.
        for (const float secondsAfterKill : {0.5f, 1.5f}) {
            Enter(type);
            KillEnemy();
            Step(secondsAfterKill);
            expectQuietLobby();
        }
    }
}

TEST_F(StageFlow, TheBackKeyTakesTheRebirthOfferAwayWithTheFight) {
    // High enough for the rebirth offer to open; RebirthTradesTheClimbForBoxesAndAHigherCap shows
    // it refused on floor 24.
    User().m_CurStageIndex = 30;
    Enter(StageType::Normal);
    Tap("StageWindow.ClickRivivalBtn");
    Do("key back");
    RunUntil(NONE);
    EXPECT_TRUE(Main::m_LobbyWindow->m_isVisible);
    EXPECT_FALSE(Main::m_RivivalWindow->m_isVisible);
}

TEST_F(StageFlow, TheBackKeyTakesAWinsPopupAwayWithTheFight) {
    const std::pair<StageType, LadderWinWindow*> ladders[] = {{StageType::PvP, Main::m_PvPWinWindow},
                                                              {StageType::Tournament2, Main::m_Tournament2WinWindow}};
    User().m_isEdit = 1;  // No reports, whose replies would open their rewards in the town.
    // Killing goes on until the window opens, so the loop need not know how many opponents each
    // type sends.
    for (const auto& [type, window] : ladders) {
        Enter(type);
        while (!window->m_isVisible) KillEnemy();
        Do("key back");
        RunUntil(NONE);
        EXPECT_TRUE(Main::m_LobbyWindow->m_isVisible);
        EXPECT_FALSE(window->m_isVisible);
    }
}

TEST_F(StageFlow, CoinsOfTheLifeLeftBehindDoNotReachTheBagAfterTheRebirth) {
    User().m_CurStageIndex = User().m_MaxClearStageIndex = 30;
    User().AddItem(Item::RebirthToken, 1);
    Enter(StageType::Normal);
    Tap("StageWindow.ClickRivivalBtn");
    KillEnemy();
    // Half a second is too short for the coins of this kill to have reached the bag, so the
    // rebirth happens while they are on their way.
    Step(0.5);
    Tap("RivivalWindow.ClickRivival");
    RunUntil(NONE);
    // Rebirth sets the points to zero, so a late coin arriving within these eight seconds would
    // show in the sum.
    Step(8);
    EXPECT_EQ(User().m_Point, 0);
}

TEST_F(StageFlow, ContinueCostsFiftyJewelsAndGoesOnAgainstTheSameBoss) {
    Enter(StageType::Normal_Boss);
    // The boss is wounded first, so that the HP compared at the end can tell this boss from a
    // fresh one.
    Hit(100);
    const double bossHP = Enemy().m_CurHP;
    KillHero();
    Step(1);

    // One jewel short of the price: the tap must give the notice and leave the defeat standing.
    // The next try has exactly the price and ends with none.
    User().SetJewel(49);
    Tap("GameOverWindow.ClickContinue");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::NotEnoughJewels));
    EXPECT_EQ(Stage().m_StageState, GAMEOVER);

    User().SetJewel(50);
    Tap("GameOverWindow.ClickContinue");
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(Hero().m_CurHP, Hero().m_MaxHP);
    // Longer than the five seconds after which the defeat window decides by itself.
    Step(6);
    EXPECT_EQ(Stage().m_StageState, PLAYING) << "the window's timer has gone with it";
    EXPECT_EQ(Stage().m_StageType, StageType::Normal_Boss);
    EXPECT_EQ(Enemy().m_CurHP, bossHP);
}

TEST_F(StageFlow, ADefeatComesOverTheWindowsThatTheFightLeavesOpen) {
    // Each entry pairs a way to open a window with the button that closes it. The button's name
    // also marks the failing case in the output.
    const std::pair<std::function<void()>, const char*> windows[] = {
        {[this] { Tap("MainMenuWindow.ClickChatBtn"); }, "ChatWindow.CloseWindow"},
        {[] { Main::m_ItemInfoWindow->OpenWindow(*Tables().Find_ITM_Table(Item::RebirthToken)); },
         "ItemInfoWindow.CloseWindow"},
    };
    for (const auto& [open, close] : windows) {
        // The paid continue is offered for a few seconds only, and must not run out behind another window.
        Enter(StageType::Normal_Boss);
        open();
        // Exactly the price of a continue, so a balance of zero proves that the tap reached the
        // button despite the open window.
        User().SetJewel(50);
        KillHero();
        Step(1);
        Tap("GameOverWindow.ClickContinue");
        EXPECT_EQ(User().m_HaveJewel, 0) << close;
        Tap(close);

        User().m_CurBossStageIndex = 3;
        Enter(StageType::SpecialBoss);
        open();
        KillHero();
        Step(1);
        Tap("SpecialBossGameOverWindow.ClickEnd");
        RunUntil(NONE);
        Tap(close);
    }
}

TEST_F(StageFlow, ASpecialBossMustFallWithinTwentySeconds) {
    User().m_CurBossStageIndex = 3;
    const BossStageTable& boss = *Tables().Find_BST_Table(3);
    const int boxes = Held(boss.m_iDropItemIndex);

    Enter(StageType::SpecialBoss);
    // A boss that does no damage cannot defeat the hero, which leaves the time limit as the reason
    // for GAMEOVER.
    Enemy().m_CurAttackStr = 0;
    EXPECT_NEAR(RunUntil(GAMEOVER), 20, 0.1);
    Step(1);
    Tap("SpecialBossGameOverWindow.ClickEnd");
    RunUntil(NONE);
    // Running out of time must not count as a clear, and the same boss is met again below.
    EXPECT_EQ(User().m_MaxClearBossStageIndex, 0);

    Enter(StageType::SpecialBoss);
    EXPECT_EQ(Enemy().m_iLevel, boss.m_iBossLevel);
    KillEnemy();
    // The reward window has to appear first and then go away with the fight, without being tapped.
    RunUntil([] { return Main::m_BossStageRewardWindow->m_isVisible; });
    RunUntil(NONE);
    EXPECT_FALSE(Main::m_BossStageRewardWindow->m_isVisible);
    EXPECT_EQ(Held(boss.m_iDropItemIndex), boxes + boss.m_DropBoxCnt);
    EXPECT_EQ(Achieved(Achievement::HighestBossStage), 3);
}

TEST_F(StageFlow, TheWeeksBossNeverStrikesBack) {
    // The week decides which boss comes: week 9 brings the model of PET row 44.
    User().m_iWeek = 9;
    Enter(StageType::RankingBoss);
    EXPECT_EQ(EnemyModel().ModelName(), Tables().Find_PET_Table(44)->m_ModelingFileName);
    EXPECT_EQ(Enemy().m_iLevel, 100);
    // More than the twenty seconds a special boss allows, so this also shows that no such limit
    // ends the fight here.
    Step(25);
    EXPECT_EQ(Hero().m_CurHP, Hero().m_MaxHP);
    KillEnemy();
    Step(2);
    EXPECT_EQ(Stage().m_StageState, SUCCESS);
    // Two more seconds have passed since the kill, so 25 rather than 27 means that the clock stops
    // when the boss falls.
    EXPECT_NEAR(Stage().m_PlayTime, 25, 0.1);
}

TEST_F(StageFlow, TheEndlessChainGoesRoundAndOutgrowsTheLevelTable) {
    Enter(StageType::RankingBoss2);
    Hit(99.9f);
    // The score drops the fraction instead of rounding it: 99.9 damage counts as 99.
    EXPECT_EQ(Stage().m_TotalAttackPoint, 99);

    const int lastLevel = Tables().m_LVT.Size();
    // Puts the user at the end of both scales: after index 48 the chain goes back to the boss of
    // PET row 31, and the next level lies ten above the last row of the level table. HP is then
    // taken from that last row.
    User().m_SpawnRankingBoss2Index = 48;
    User().m_SpawnRankingBoss2Level = lastLevel;
    // Left low so that a refill like the one before a floor boss would show.
    Hero().m_CurHP = 100;
    KillEnemy();
    RunUntil(PLAYING);
    EXPECT_EQ(EnemyModel().ModelName(), Tables().Find_PET_Table(31)->m_ModelingFileName);
    EXPECT_EQ(Enemy().m_iLevel, lastLevel + 10);
    EXPECT_EQ(Enemy().m_MaxHP, Tables().Find_LVT_Table(lastLevel)->m_iBossHP);
    EXPECT_LT(Hero().m_CurHP, 200) << "nobody is healed between the bosses";
}

TEST_F(StageFlow, ATournamentSendsBothSidesInTheirOwnOrder) {
    PvPData& opponent = Enemy().m_PvPData;
    // The spawn lists hold slot numbers, while HP is stored by slot. The order 2, 0, 3 therefore
    // gives 7000, 5000 and 8000 HP, and the HP tells which opponent has come.
    opponent.m_SpawnCharIndex = {2, 0, 3, 1};
    opponent.m_PvPHP = {5000, 6000, 7000, 8000};
    User().m_PvPSpawnIndex = {3, 1, 0, UserData::None};
    const int boxes = Held(Item::Tournament3Box);

    Enter(StageType::Tournament3);
    // Three kills win the fight, although the opponent's list names a fourth slot.
    for (const int slot : {2, 0, 3}) {
        RunUntil(PLAYING);
        EXPECT_FALSE(Main::m_Tournament3WinWindow->m_isVisible);
        EXPECT_EQ(Enemy().m_MaxHP, opponent.m_PvPHP[slot]);
        KillEnemy();
    }
    EXPECT_TRUE(Main::m_Tournament3WinWindow->m_isVisible);
    Main::m_Tournament3WinWindow->CloseWindow();
    Leave();

    Enter(StageType::Tournament3);
    // Takes the first opponent from 7000 to 4000 HP, a wound that must last while the user's own
    // three fighters come and fall.
    Hit(3000);
    for (const int slot : {3, 1, 0}) {
        RunUntil(PLAYING);
        EXPECT_EQ(Party().m_CurSlotIndex, slot);
        EXPECT_NEAR(Enemy().m_CurHP, 4000, 100) << "the same opponent is still standing";
        EXPECT_EQ(Held(Item::Tournament3Box), boxes);
        KillHero();
    }
    // The ten boxes arrive after the last of the three has fallen, not with the falls before.
    EXPECT_EQ(Held(Item::Tournament3Box), boxes + 10);
    EXPECT_TRUE(Main::m_RankingRewardWindow->m_isVisible);
}

TEST_F(StageFlow, TheServersFlagHoldsBackEveryReportButTheEndlessChains) {
    // A ranking reward opened within two seconds is the sign that the result was reported. The
    // window is closed before leaving so that it cannot be mistaken for the next fight's.
    const auto isRanked = [this] {
        Step(2);
        const bool hasReward = Main::m_RankingRewardWindow->m_isVisible;
        Main::m_RankingRewardWindow->CloseWindow();
        Leave();
        return hasReward;
    };
    for (const int flag : {0, 1}) {
        User().m_isEdit = flag;
        Enter(StageType::RankingBoss);
        Step(1);
        KillEnemy();
        EXPECT_EQ(isRanked(), flag == 0);
    }

    User().m_isEdit = 1;
    Enter(StageType::PvP);
    KillEnemy();
    EXPECT_TRUE(Main::m_PvPWinWindow->m_isVisible);
    EXPECT_FALSE(isRanked());
    EXPECT_EQ(TakeNotice(), std::nullopt) << "nor was a report refused";
    Main::m_PvPWinWindow->CloseWindow();

    User().m_isEdit = 1;
    Enter(StageType::RankingBoss2);
    Hit(50);
    // An endless chain has no final win, so a defeat ends it. Its result is reported even with the
    // flag set.
    KillHero();
    EXPECT_TRUE(isRanked());
}

TEST_F(StageFlow, TheAttackIsCutOnlyWhileFightingAnotherPlayer) {
    // Taken before the fight as the full value. In the fight 5 percent of it counts, so 200 would
    // become 10.
    const float attack = Main::m_MyStat[0]->m_CurAttackStr;
    Enter(StageType::PvP);
    EXPECT_FLOAT_EQ(Hero().m_CurAttackStr, attack * 0.05f);
    KillEnemy();
    Leave();
    // Compared exactly, because a value scaled down and back up could be off by a rounding error.
    EXPECT_EQ(Hero().m_CurAttackStr, attack);
}

// The angel window, reachable in a ladder fight, shows the party in the town as it closes; the cut attack must not
// stay in what the town fights and tells the others with.
TEST_F(StageFlow, TheTownTakesTheFullAttackBackAfterALadderFight) {
    const auto townAttack = [] {
        return Main::m_LobbyCharManager->m_MyLobbyChar->m_LobbyCharData.m_LobbyStatData.m_PvPATK;
    };
    const float attack = townAttack();
    Enter(StageType::PvP);
    // Opened and closed while the attack is cut, which is when the town's copy could pick up the
    // small value.
    Tap("MainMenuWindow.ClickAngelBtn");
    Main::m_AngelInvenWindow->CloseWindow();
    KillEnemy();
    Leave();
    EXPECT_FLOAT_EQ(townAttack(), attack);
}

TEST_F(StageFlow, MonstersPayGoldWithItsBonusAndBoxesWhileTheAllowanceLasts) {
    User().m_SelectedLanguageIndex = Language::Korean;
    User().m_CurStageIndex = 40;
    // With an allowance of four, the first kill pays three boxes and the second pays the one that
    // is left.
    User().m_LeftBoxCnt = 4;
    User().SetPoint(0);
    // The same reward on every level, so the sum below does not depend on the monsters' level.
    for (LevelTable& level : Tables().m_LVT) level.m_iNormalMobRewardPoint = 120;
    // With Korean selected, the box's item number is the floor's grade plus 9, so grade 2 gives
    // item 11.
    const int box = Tables().Find_SST_Table(40)->m_DropBoxGrade + 9;
    const int boxes = Held(box);

    Enter(StageType::Normal);
    // The two bonuses add up to 15 percent: 120 * 1.15 = 138 for each kill.
    Main::m_WeaponStat->fAddGold[0] = 10;
    Main::m_EquipStat->fAddGold[0] = 5;
    KillEnemy();
    EXPECT_EQ(Held(box), boxes + 3);
    KillEnemy();
    EXPECT_EQ(Held(box), boxes + 4);
    EXPECT_EQ(User().m_LeftBoxCnt, 0);
    EXPECT_EQ(Achieved(Achievement::WavesWon), 2);

    Leave();
    // Gold reaches the bag with a delay, even after the fight has been left, so the sum is read
    // after a pause.
    Step(4);
    EXPECT_EQ(User().m_Point, 2 * 138);
}

TEST_F(StageFlow, AFloorsBossPaysThreeBoxesInEnglishAndDrawsALineThatFitsTheWounds) {
    const int boxes = Held(Item::FirstFloorBox);
    Enter(StageType::Normal_Boss);
    // The line spoken after the win depends on the HP left: at 35 percent message 177 is expected.
    Hero().m_CurHP = 0.35f * Hero().m_MaxHP;
    KillEnemy();
    EXPECT_EQ(Held(Item::FirstFloorBox), boxes + 3);
    Step(0.5f);
    EXPECT_EQ(TextOf("CharTalkWindow.m_TalkText"), ErrorList::Message(177));
}

TEST_F(StageFlow, TheRebirthOfferFollowsAFloorBeatenBehindIt) {
    User().m_CurStageIndex = User().m_MaxClearStageIndex = 30;
    User().m_SelectedLanguageIndex = Language::Korean;
    User().AddItem(Item::RebirthToken, 1);
    Enter(StageType::Normal);
    Tap("StageWindow.ClickRivivalBtn");
    Main::m_StageWindow->ClickBossSpawnBtn();  // as it is called by itself
    KillEnemy();
    RunUntil(KILLBOSS);

    // The user entered on floor 30, but the boss fell behind the open offer, so the offer must now
    // speak of floor 31.
    const StageTable& floor = *Tables().Find_SST_Table(31);
    const int box = Item::FloorBox(floor.m_DropBoxGrade);
    // Ten boxes for each floor number: floor 30 pays 300.
    const int count = floor.m_Index * 10;
    EXPECT_EQ(TextOf("RivivalWindow.m_RewardBoxCntLabel"),
              ErrorList::Message(Text::RebirthReward, floor.m_DropBoxGrade, count));
    const int held = Held(box);
    Tap("RivivalWindow.ClickRivival");
    EXPECT_EQ(Held(box), held + count);
}

TEST_F(StageFlow, RebirthTradesTheClimbForBoxesAndAHigherCap) {
    User().m_CurStageIndex = 24;
    Enter(StageType::Normal);
    Enemy().m_CurAttackInterval = 0;
    Tap("StageWindow.ClickRivivalBtn");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::RebirthLocked));

    User().m_CurStageIndex = User().m_MaxClearStageIndex = 30;
    User().m_CurSubStageIndex = 12;
    // Adding the negative of what is held empties the stock, whatever the user started with.
    User().AddItem(Item::RebirthToken, -Held(Item::RebirthToken));
    Tap("StageWindow.ClickRivivalBtn");
    Step(1);
    Tap("RivivalWindow.ClickRivival");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::NoRebirthToken));
    EXPECT_EQ(User().m_CurStageIndex, 30);

    const auto expOf = [](int level) { return Tables().Find_LVT_Table(level)->m_iMinExp; };
    // A fighter at level 120 plus his added levels gains one more on rebirth. 120 with 0 is there
    // and gets 1; 124 with 5 and 119 with 0 are each one short; 200 with 80 is at his cap, but 80
    // is as far as it goes.
    User().m_CurExp = {expOf(120), expOf(200), expOf(124), expOf(119)};
    User().m_AddMaxLevel = {0, 80, 5, 0};
    // Levels and the town's copy are worked out again from the new experience, so the level 1
    // found below is the rebirth's doing.
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Main::m_LobbyCharManager->InitMyCharData();
    User().SetPoint(777);
    User().AddItem(Item::RebirthToken, 1);
    User().m_SelectedLanguageIndex = Language::Korean;
    Tables().Find_SST_Table(30)->m_DropBoxGrade = 2;
    const int boxes = Held(11);
    Tap("RivivalWindow.ClickRivival");
    RunUntil(NONE);

    EXPECT_EQ(Held(11), boxes + 300);
    EXPECT_EQ(Held(Item::RebirthToken), 0);
    EXPECT_EQ(User().m_AddMaxLevel, (std::array{1, 80, 5, 0}));
    EXPECT_EQ(User().m_CurExp, (std::array<int64_t, PartySize>{}));
    for (const MyStat* stat : Main::m_MyStat) {
        EXPECT_EQ(stat->m_iLevel, 1);
        EXPECT_EQ(stat->m_CurAttackStr, Tables().Find_LVT_Table(1)->m_iMyATK);
    }
    EXPECT_EQ(Main::m_LobbyCharManager->m_MyLobbyChar->m_LobbyCharData.m_LobbyStatData.m_iLevel, 1)
        << "the town and the other players see the new level too";
    EXPECT_EQ(User().m_Point, 0);
    EXPECT_EQ(User().m_CurStageIndex, 0);
    EXPECT_EQ(User().m_CurSubStageIndex, 0) << "the first floor has three waves";
    // The climb starts over, but the record of the highest floor cleared stays.
    EXPECT_EQ(User().m_MaxClearStageIndex, 30);
    EXPECT_EQ(Achieved(Achievement::Rebirths), 1);
    EXPECT_FALSE(Main::m_RivivalWindow->m_isVisible);
}
