/*
 * Holds the fights that a new player tries between floors, as a list of names, floors and
 * functions to call. Each function starts in town, gives up at once if a ticket or a rest is
 * lacking, taps its way into the fight, waits for the outcome and returns to town. The ladders
 * share one function, which builds the names of windows and buttons from a LadderEntry. When an
 * expected window never comes, Hands throws Stuck, which is not the same as a loss.
 */
#include "bot/Challenges.h"

#include "battle/StageManager.h"
#include "battle/results/SpecialBossGameOverWindow.h"
#include "bot/Hands.h"
#include "growth/gear/GearRules.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "modes/ranked/LadderStartWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/stages/BossStageInfoWindow.h"
#include "modes/stages/BossStageListWindow.h"

namespace {

constexpr double LongestFight = 900;
constexpr double LongestRaid = 120;
constexpr float FirstRaidDoor = 820;
// Counts from 0, so this is the 25th slot.
constexpr int LowestRung = 24;

// Finds objects by the text of their class name, since the ladders' names are put together at run
// time. Throws when there are not more than `n` of them.
const Behaviour* Named(std::string_view className, int n = 0) {
    return Inspector::ObjectsOf(className).at(n);
}

bool FightFirstSpecialBoss(Hands& hands) {
    if (Gear::Held(Item::BossTicket) == 0) return false;
    hands.Tap(Main::m_LobbyWindow, "ClickBossStage");
    hands.Tap(RowsOf<BossStageListSlot>(Main::m_BossStageListWindow).front(), "ClickBtn");
    hands.Tap(Main::m_BossStageInfoWindow, "ClickEnter");

    const SpecialBossGameOverWindow* defeat = Main::m_SpecialBossGameOverWindow;
    hands.WaitUntil([&] { return defeat->m_isVisible || Main::m_LobbyWindow->m_isVisible; }, LongestFight);
    // There is no window to wait for after a win: being back in town without a defeat showing is
    // the sign of it. If the time runs out with neither in sight, the wait for the town below
    // throws unless the town still appears.
    const bool isWon = !defeat->m_isVisible;
    if (!isWon) {
        hands.WaitFor(*defeat->m_MainPanel);
        hands.Tap(defeat, "ClickEnd");
    }
    hands.WaitFor(*Main::m_LobbyWindow->m_MainPanel);
    return isWon;
}

bool FightFirstRaidBoss(Hands& hands) {
    const RaidBossManager& boss = *Main::m_RaidBossManager[0];
    hands.WalkTo(FirstRaidDoor);
    hands.Tap(Main::m_LobbyWindow, "ClickRaid0Stage");
    // Only the boss's HP tells the outcome. A boss still standing after LongestRaid counts as a
    // loss, and the same button leads back to town either way.
    const bool isWon = hands.WaitUntil([&] { return boss.m_CurBossHP == 0; }, LongestRaid);
    hands.Tap(Main::m_LobbyWindow, "ClickTownStage");
    return isWon;
}

struct LadderEntry {
    std::string name;  // What its classes' names begin with.
    int fighters;
    int ticket;
    // Points to the field of UserData that holds this ladder's end of rest, so that one function
    // can serve them all.
    double UserData::*restEnd;
};

bool FightLowestRung(Hands& hands, const LadderEntry& ladder, std::string_view leagueButton) {
    if (Gear::Held(ladder.ticket) == 0 || Main::m_UserData->*ladder.restEnd > Main::m_ServerTime) return false;
    // For the name "PvP" these become ClickPvP, PvPWindow, PvPRankingSlot and PvPStartWindow.
    hands.Tap(Main::m_LobbyWindow, "Click" + ladder.name);
    hands.Tap(Named(ladder.name + "Window"), leagueButton);
    hands.Tap(Named(ladder.name + "RankingSlot", LowestRung), "ClickAttackBtn");

    const Behaviour* start = Named(ladder.name + "StartWindow");
    // Teams get this extra tap before their slots are chosen. The slots count from 1, so three
    // fighters take ClickSlot1 to ClickSlot3.
    if (ladder.fighters > 1) hands.Tap(start, "CloseResetBtn");
    for (int hero = 1; hero <= ladder.fighters; ++hero) hands.Tap(start, Format("ClickSlot{0}", hero));
    hands.Tap(start, "ClickStartBtn");

    const RankingRewardWindow* result = Main::m_RankingRewardWindow;
    hands.WaitUntil([&] { return result->m_isVisible; }, LongestFight);
    hands.WaitFor(*result->m_MainPanel);
    // Read while the result still shows, before the tap that leaves the fight.
    const bool isWon = Main::m_StageManager->m_StageState == STAGESTATE::SUCCESS;
    hands.Tap(result, "ClickCloseBtn");
    hands.WaitFor(*Main::m_LobbyWindow->m_MainPanel);
    return isWon;
}

Challenge LowestRungOf(std::string name, int firstFloor, LadderEntry ladder, std::string_view leagueButton) {
    // The copy of `leagueButton` is still only a view, so its text must outlive the challenge.
    // String literals do.
    return {std::move(name), firstFloor, [=](Hands& hands) { return FightLowestRung(hands, ladder, leagueButton); }};
}

}  // namespace

std::vector<Challenge> FirstChallenges() {
    const LadderEntry duel{"PvP", 1, Item::PvPTicket, &UserData::m_iPvPEndCoolTime};
    const LadderEntry two{"Tournament2", 2, Item::Tournament2Ticket, &UserData::m_iTournament2EndCoolTime};
    const LadderEntry three{"Tournament3", 3, Item::Tournament3Ticket, &UserData::m_iTournament3EndCoolTime};
    const LadderEntry four{"Tournament4", 4, Item::Tournament4Ticket, &UserData::m_iTournament4EndCoolTime};
    // They are tried in this order, not by floor. Both duels draw on the same ticket and the same
    // rest, so when both are open the easy league has first call on them.
    return {
        {"first special boss", 2, FightFirstSpecialBoss},
        {"first raid boss", 3, FightFirstRaidBoss},
        LowestRungOf("duel, easy league", 3, duel, "ClickEasy"),
        LowestRungOf("2 vs 2, easy league", 8, two, "ClickEasy"),
        LowestRungOf("3 vs 3, easy league", 10, three, "ClickEasy"),
        LowestRungOf("4 vs 4, easy league", 11, four, "ClickEasy"),
        LowestRungOf("duel, normal league", 10, duel, "ClickNormal"),
    };
}
