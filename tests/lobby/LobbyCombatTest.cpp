/*
 * Checks how the lobby character fights the town mob, the raid bosses and other players in
 * hideouts, by placing figures at exact distances and running set stretches of game time. Most
 * tests call Enter for the area and stats, then StandBeside or Meet to bring an opponent into
 * reach. Expected HP comes from counting blows, so the lengths given to Step matter. Hideout tests
 * call SetBattle before Enter, so that the battle times are settled on arrival.
 */
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/field/WorldBossManager.h"
#include "playtest/Inspector.h"
#include "support/TestField.h"

using namespace TestField;

namespace {

class LobbyCombatTest : public GameTest {
protected:
    // The player has attack 100 and a blow every second, and takes half of any damage.
    void Enter(int area) {
        CutOffServer();
        Lobby().SetLobbyStage(area);
        Me().m_LobbyCharData.m_LobbyStatData.LoadStatDataState("100,1000,2,100,1,0,2,7,");
        Step(0.1);
    }

    // Keeps y equal, so the distance lies wholly along x. The step of 0.1 s is long enough for a
    // first blow if the figure is in reach.
    void StandBeside(const LobbyFigure& figure, float distance) {
        Me().PlaceAt(figure.Position() - Vec3{distance, 0, 0});
        Step(0.1);
    }

    void SetBattle(bool isOn) {
        // When on, the battle began 100 s ago and has 1700 s left; when off, it begins in 100 s.
        // Entry opened 400 s or 200 s ago, so the two cases differ in fighting and not in
        // admission.
        const int start = ToInt(Main::m_ServerTime) + (isOn ? -100 : 100);
        AzitMapWindow& clans = *Main::m_AzitMapWindow;
        PrivateAzitMapWindow& singles = *Main::m_PrivateAzitMapWindow;
        clans.m_NextAzitBattleEnterTime = singles.m_NextPrivateAzitBattleEnterTime = start - 300;
        clans.m_NextAzitBattleStartTime = singles.m_NextPrivateAzitBattleStartTime = start;
        clans.m_NextAzitBattleEndTime = singles.m_NextPrivateAzitBattleEndTime = start + 1800;
        Step(1);
    }

    // Boss index 2, area 3 and box item 130 belong together and must change together.
    static RaidBossManager& Boss() { return *Main::m_RaidBossManager[2]; }
    static constexpr int BossArea = 3;
    static constexpr int BossBox = 130;
};

TEST_F(LobbyCombatTest, TheTownMobGivesABoxOnTheEleventhHitWhoeverDealsIt) {
    WorldBossManager& mob = *Main::m_WorldBossManager;
    CutOffServer();
    // The reach is exclusive: at 250 three seconds bring no blow, while at 249 one falls within
    // StandBeside's own step.
    StandBeside(mob, 250);
    Step(3);
    EXPECT_EQ(mob.m_WorldBossHP, 10);
    StandBeside(mob, 249);
    EXPECT_EQ(mob.m_WorldBossHP, 9) << "a character that stops strikes at once";
    Step(9 * 1.5);
    EXPECT_EQ(mob.m_WorldBossHP, 0);
    EXPECT_EQ(Held(Item::TownBox), 0);

    // Moves the player out of reach, so that the eleventh blow must come from the other character.
    // It refills the HP to 10 and still pays this player.
    StandBeside(mob, 900);
    Meet({{.x = mob.Position().x, .y = mob.Position().y}});
    Step(0.2);
    EXPECT_EQ(mob.m_WorldBossHP, 10);
    EXPECT_EQ(Held(Item::TownBox), 1);
    EXPECT_EQ(Tables().Find_ACV_Table(Achievement::TownMobsKilled)->m_CurACVValue, 1);
}

TEST_F(LobbyCombatTest, ARaidBossPaysByTheAllowanceAndReturnsAfterTenSeconds) {
    Enter(BossArea);
    struct Case {
        int allowance;
        float distance;
        int boxes;
    };
    // An allowance of 5 still pays the full 10 boxes and falls to -5, while 0 pays one box and
    // falls to -1. At 500 the player is too far away and the allowance stays at 5.
    for (const auto& [allowance, distance, boxes] : {Case{5, 499, 10}, {0, 499, 1}, {5, 500, 0}}) {
        StandBeside(Boss(), distance);
        Boss().SetHPAndATK(0, 1'000'000);
        User().m_LeftRaidBoxCnt = allowance;
        const int held = Held(BossBox);
        Boss().AddDamage(static_cast<float>(Boss().m_CurBossHP), false);
        EXPECT_EQ(Held(BossBox) - held, boxes);
        EXPECT_EQ(User().m_LeftRaidBoxCnt, allowance - boxes);

        StandBeside(Boss(), 100);
        Step(9.5);
        EXPECT_EQ(Boss().m_CurBossHP, 0);
        // Leaves before the boss returns, so that no blow dents the full HP and gauge expected
        // next.
        StandBeside(Boss(), 600);
        Step(0.5);
        EXPECT_EQ(Boss().m_CurBossHP, 1'000'000);
        EXPECT_EQ(Inspector::FieldOf(Boss(), "m_HPGauge")->Get<ProgressBar>()->Value(), 1);
    }
    // The last round paid nothing, so the label still shows the -1 of the second round, though the
    // field now holds 5.
    EXPECT_EQ(TextOf("GiftBoxManager.m_RaidLeftBoxLabel"), "-1/500");
}

TEST_F(LobbyCombatTest, BlowsComeByTheAttackSpeedAndCriticalOnesCountDouble) {
    Enter(BossArea);
    struct Case {
        const char* stats;
        int damageInFourSeconds;
    };
    float distance = 100;
    // The interval is 2 s divided by the third number, or 1 s when that is 0. The first blow falls
    // inside StandBeside, before the HP is set, and does not count. That leaves 8 blows of 10 (the
    // .9 is dropped), 4 of 10, 3 of 10 and 2 critical ones of 20.
    for (const auto& [stats, damage] : {Case{"10.9,1000,4,0,0,0,1,1,", 80},
                                        {"10,1000,0,0,0,0,1,1,", 40},
                                        {"10,1000,0.001,0,0,0,1,1,", 30},  // A second and a frame apart.
                                        {"10,1000,1,0,0,17,1,1,", 40}}) {
        Me().m_LobbyCharData.m_LobbyStatData.LoadStatDataState(stats);
        StandBeside(Boss(), ++distance);
        Boss().m_CurBossHP = 0;
        Boss().SetHPAndATK(0, 1000);
        Step(4);
        EXPECT_EQ(1000 - Boss().m_CurBossHP, damage) << stats;
    }
}

TEST_F(LobbyCombatTest, AnIntervalBeyondAThousandSecondsRestartsAtOneSecondOnTheNextFrame) {
    Enter(BossArea);
    Me().m_LobbyCharData.m_LobbyStatData.LoadStatDataState("10,1000,0.001,0,0,0,1,1,");
    StandBeside(Boss(), 100);
    Boss().m_CurBossHP = 0;
    Boss().SetHPAndATK(0, 1000);
    const auto framesToNextBlow = [this] {
        const int64_t hp = Boss().m_CurBossHP;
        int frames = 0;
        // The limit of 100 frames ends the loop if no blow comes.
        while (Boss().m_CurBossHP == hp && frames < 100) {
            m_Driver->RunFrame();
            ++frames;
        }
        return frames;
    };
    // Runs up to a blow, so that each count below spans one whole interval.
    framesToNextBlow();
    // The frame after a blow finds 2000 s left and makes it 1 s, which takes 30 frames more.
    EXPECT_EQ(framesToNextBlow(), 31);
    EXPECT_EQ(framesToNextBlow(), 31);
}

TEST_F(LobbyCombatTest, ARaidBossStrikesBackAndAFallThereMakesNoGhost) {
    Boss().SetHPAndATK(1200, 1'000'000);
    Enter(BossArea);
    StandBeside(Boss(), 50);
    StepUntil([] { return Me().m_fCurHP < 1000; }, 5.6);
    // The blow of 1200 is halved to 600, which leaves 400 of 1000.
    EXPECT_EQ(Me().m_fCurHP, 400);
    Step(1.1);
    EXPECT_EQ(Me().m_fCurHP, 410);
    // A second blow of 600 is more than the 410 left, so the character falls and is back at the
    // origin with full HP.
    Step(1);
    EXPECT_EQ(Me().m_fCurHP, 1000);
    EXPECT_EQ(Me().Position().XY(), Vec2{});
    EXPECT_EQ(User().m_isGhostMode, 0);
}

TEST_F(LobbyCombatTest, ABlowWoundUpAsThePlayerLeavesARaidDoesNotFollowIntoTheTown) {
    Boss().SetHPAndATK(1200, 1'000'000);
    Me().PlaceAt({300, 0, 0});
    Enter(BossArea);
    StandBeside(Boss(), 50);
    StepUntil([] { return Me().m_fCurHP < 1000; }, 5.6);
    // In the test above the second blow lands between 1.1 s and 2.1 s after the first, so the
    // player leaves shortly before it is due. A fall would refill the HP to 1000, which is why a
    // lower value shows that none happened.
    Step(1.7);
    Tap("LobbyWindow.ClickTownStage");
    Step(1);
    EXPECT_LT(Me().m_fCurHP, 1000) << "no second blow felled the character";
    EXPECT_EQ(Me().Position().x, 300);
}

TEST_F(LobbyCombatTest, ARaidBossKeepsItsWoundsFromOneRunToTheNext) {
    const int64_t full = Boss().m_MaxHP;
    Boss().m_CurBossHP = full - 7;
    // Neither 0 nor INT32_MAX is taken up again after the restart; both bosses come back at full
    // HP.
    Main::m_RaidBossManager[0]->m_CurBossHP = 0;
    Main::m_RaidBossManager[1]->m_CurBossHP = INT32_MAX;
    Restart();
    EXPECT_EQ(Boss().m_CurBossHP, full - 7);
    for (int boss : {0, 1})
        EXPECT_EQ(Main::m_RaidBossManager[boss]->m_CurBossHP, Main::m_RaidBossManager[boss]->m_MaxHP);
}

TEST_F(LobbyCombatTest, WhoFightsWhomInAHideout) {
    constexpr int clans = LobbyArea::FirstAzit;
    constexpr int singles = LobbyArea::FirstPrivateAzit;
    constexpr int myClan = 4;
    User().m_MyClanIndex = myClan;
    struct Case {
        int area;
        bool isBattleOn;
        int theirClan;
        float distance;
        bool iStrike;
        bool iAmStruck;
    };
    // The player strikes at 199 but not at 200, while the other still strikes at 200 and stops at
    // 201. Members of one clan spare each other in a clan hideout but fight in a private one.
    for (const Case& c : {Case{clans, true, 5, 199, true, true},
                          {clans, true, 5, 200, false, true},
                          {clans, true, 5, 201, false, false},
                          {clans, true, myClan, 100, false, false},
                          {clans, false, 5, 100, false, false},
                          {singles, true, myClan, 100, true, true},
                          {singles, false, 5, 100, false, false}}) {
        SCOPED_TRACE(Format("area {0}, clan {1}, {2} away", c.area, c.theirClan, c.distance));
        // Clears the characters of the previous round before the battle times and the area change.
        Meet({});
        SetBattle(c.isBattleOn);
        Enter(c.area);
        Meet({{.x = -c.distance, .area = c.area, .clan = c.theirClan}});
        Step(1.9);
        EXPECT_EQ(Me().m_WorldBossAttack, c.iStrike);
        EXPECT_EQ(Me().m_fCurHP, c.iAmStruck ? 990 : 1000) << "two blows of a tenth of the attack, halved";
        EXPECT_EQ(Other().m_fCurHP, 1000) << "only their own report changes their HP";
    }
}

TEST_F(LobbyCombatTest, AFallInAHideoutMakesAGhostUntilTheAreaChanges) {
    SetBattle(true);
    Enter(LobbyArea::FirstPrivateAzit);
    Me().PlaceAt({60, 0, 0});
    // A tenth of 20000, halved, is 1000, so a single blow takes the player's whole HP.
    Meet({{.x = 100, .stats = "20000,1000,2,100,1,0,1,7,", .area = LobbyArea::FirstPrivateAzit}});
    StepUntil([] { return User().m_isGhostMode == 1; }, 1);
    EXPECT_EQ(Me().Position().x, 0);

    // Rebuilding the character must not end the ghost state, so the looks and the truce are
    // checked after it.
    Lobby().InitMyCharData();
    Step(3);
    EXPECT_LT(Me().m_ModelingRoot->Alpha(), 0.5f);
    EXPECT_FALSE(Me().m_WorldBossAttack);
    EXPECT_FALSE(Other().m_WorldBossAttack);

    // Two others beside the ghost strike each other, and never it.
    const float hp = Me().m_fCurHP;
    Meet({{.x = 100, .area = LobbyArea::FirstPrivateAzit},
          {.id = Visitor::FirstId + 1, .x = 150, .area = LobbyArea::FirstPrivateAzit}});
    Step(2);
    EXPECT_TRUE(Other(0).m_WorldBossAttack && Other(1).m_WorldBossAttack);
    EXPECT_EQ(Me().m_fCurHP, hp);

    Tap("LobbyWindow.ClickTownStage");
    EXPECT_EQ(User().m_isGhostMode, 0);
    EXPECT_EQ(Me().m_ModelingRoot->Alpha(), 1);
}

}  // namespace
