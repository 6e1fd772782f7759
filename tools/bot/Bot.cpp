/*
 * Plays the game by looking at its state and taking one small step at a time. Climb repeats this
 * until enough floors are cleared, entering a floor when the town shows and otherwise letting
 * WatchFight pick the most urgent thing to do. A clear or a death leaves news for town, and that
 * news, together with the time of the last visit, decides when VisitTown breaks off a fight to run
 * the errands and try the challenges. The steps act through m_Hands, which throws Stuck when the
 * game does not respond as expected.
 */
#include "bot/Bot.h"

#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/TalkWindowManager.h"
#include "battle/hud/StageWindow.h"
#include "battle/results/GameOverWindow.h"
#include "battle/results/RivivalWindow.h"
#include "bot/Errands.h"
#include "core/flow/LoginWindow.h"
#include "growth/party/CharacterLevel.h"
#include "lobby/hub/LobbyWindow.h"
#include "modes/events/OneDayGiftWindow.h"

namespace {

constexpr double Glance = 0.5;
constexpr double PageReadingTime = 3;
// Counted from the end of one town visit to the start of the next.
constexpr double ShortestOuting = 600;
constexpr double TrainingAfterDeath = 180;

}  // namespace

Bot::Bot(Driver& driver) : m_Hands(driver) {
    m_Hands.WaitFor(*Main::m_LoginWindow->m_MainPanel);
    m_Hands.Tap(Main::m_LoginWindow, "ClickStartBtn");
    m_Hands.Close(Main::m_OneDayGiftWindow);
    // Starting from the record's own count keeps floors cleared in earlier sittings from being
    // noted as new. The challenges are for a fresh record only; for others the list stays empty
    // and TryChallenges does nothing.
    m_FloorsCleared = Main::m_UserData->m_MaxClearStageIndex;
    if (m_FloorsCleared == 0) m_Challenges = FirstChallenges();
}

// The deadline is looked at between steps only, so a long step such as a town visit can run past
// it.
bool Bot::Climb(int floors, double deadline) {
    while (m_FloorsCleared < floors) {
        if (Now() > deadline) return false;
        Main::m_LobbyWindow->m_isVisible ? EnterFloor() : WatchFight();
    }
    return true;
}

void Bot::EnterFloor() {
    const StageWindow* hud = Main::m_StageWindow;
    m_Hands.Tap(Main::m_LobbyWindow, "ClickEnterStage");
    m_Hands.WaitFor(*hud->m_MainPanel);
    // Both taps hang on auto play alone: if it is already on when the floor opens, levelling up is
    // left as it is too.
    if (!hud->m_isAutoPlay) {
        m_Hands.Tap(hud, "ClickAutoPlay");
        m_Hands.Tap(hud, "ClickAutoLevelUp");
    }
}

void Bot::WatchFight() {
    const StageWindow* hud = Main::m_StageWindow;
    // Comes before all else, so that a clear is noted at the first look after it happens. Each
    // call notes one floor; if the record were two ahead, two calls would catch up.
    if (Main::m_UserData->m_MaxClearStageIndex > m_FloorsCleared) return NoteClear();

    if (Main::m_TalkWindowManager->m_isVisible) {
        m_Hands.Wait(PageReadingTime);
        m_Hands.Tap(Main::m_TalkWindowManager, "ClickBtn");
    } else if (Main::m_GameOverWindow->m_isVisible) {
        // Relies on ClickEnd hiding the window before the next look, or the same death would be
        // counted twice.
        ++m_Deaths;
        m_LastDeathTime = Now();
        m_HasNewsForTown = true;
        m_Hands.WaitFor(*Main::m_GameOverWindow->m_MainPanel);
        m_Hands.Tap(Main::m_GameOverWindow, "ClickEnd");
    } else if (!Main::m_StageManager->IsPlaying() || Main::m_StageManager->m_StageType != StageType::Normal) {
        m_Hands.Wait(Glance);
    } else if (IsTownDue()) {
        VisitTown();
    } else if (Time::Scale() == 1) {
        // Reached only in a running normal stage with no town visit due, so the speed is doubled
        // before any boss is called.
        m_Hands.Tap(hud, "Click2XSpeed");
    } else if (Main::m_StageManager->m_isStageFirstDie && hud->m_NormalBossBtnObj->IsActiveInHierarchy() &&
               Now() > m_LastDeathTime + TrainingAfterDeath) {
        m_Hands.Tap(hud, "ClickBossSpawnBtn");
    } else {
        m_Hands.Wait(Glance);
    }
}

void Bot::NoteClear() {
    ++m_FloorsCleared;
    // The attack starts at 0 because the loop below adds each hero's share of the mean: with a
    // party of four, attacks of 100, 200, 300 and 400 add 25, 50, 75 and 100, which makes 250.
    m_LastClear = {Now(), m_Deaths, CharacterLevel(0), 0, Main::m_StageManager->m_PlayTime};
    for (const MyStat* hero : Main::m_MyStat) m_LastClear.attack += hero->m_CurAttackStr / PartySize;
    m_HasNewsForTown = true;
}

// Not in a floor's first wave, which would tell its story again.
bool Bot::IsTownDue() const {
    // The first visit needs no waiting, as m_LastTownTime is still empty. After a visit that ended
    // at 1000 s, the next can start once the clock is past 1600 s.
    return m_HasNewsForTown && Main::m_UserData->m_CurSubStageIndex > 0 &&
           (!m_LastTownTime || Now() > *m_LastTownTime + ShortestOuting);
}

void Bot::VisitTown() {
    m_Hands.Tap(Main::m_StageWindow, "ClickLobbyBtn");
    m_Hands.WaitFor(*Main::m_LobbyWindow->m_MainPanel);
    Errands::VisitTownspeople(m_Hands);
    TryChallenges();
    for (const auto errand :
         {Errands::OpenBoxes, Errands::RaisePets, Errands::ChooseAngel, Errands::TendWeapons, Errands::TendEquipment}) {
        errand(m_Hands);
    }
    // Cleared only at the end, and the bot stays in town, so the next step of Climb enters a floor
    // again.
    m_HasNewsForTown = false;
    m_LastTownTime = Now();
}

void Bot::TryChallenges() {
    for (const Challenge& challenge : m_Challenges) {
        // Wins are kept by name, so two challenges must not share one. A lost challenge is not
        // recorded and is tried again on the next visit.
        if (m_FloorsCleared < challenge.firstFloor || m_ChallengesWon.contains(challenge.name)) continue;
        if (challenge.attempt(m_Hands)) m_ChallengesWon[challenge.name] = Now();
    }
}

// The button is tapped from a running stage. Until one runs, WatchFight only notes clears, turns
// pages, closes a defeat or waits; its branches for town, speed and boss are out of reach.
void Bot::BeReborn() {
    while (!Main::m_StageManager->IsPlaying()) WatchFight();
    m_Hands.Tap(Main::m_StageWindow, "ClickRivivalBtn");
    m_Hands.Tap(Main::m_RivivalWindow, "ClickRivival");
    m_Hands.WaitFor(*Main::m_LobbyWindow->m_MainPanel);
    if (Main::m_UserData->m_CurStageIndex != 0) throw Stuck("the rebirth did not happen");
}
