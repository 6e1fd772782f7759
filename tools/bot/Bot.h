#pragma once

#include <map>
#include <optional>

#include "bot/Challenges.h"
#include "bot/Hands.h"

// Plays one sitting as a sensible player would who pays nothing, and notes how long things take. It reads the game's
// state to decide, but changes it only through its hands.
class Bot {
public:
    // Noon in Korea, so that the day's allowances do not turn over during a run.
    static constexpr double StartTime = 1'800'500'400;

    // Times are in simulated seconds since the sitting began, and deaths are counted since then too.
    struct Clear {
        double time = 0;
        int deaths = 0;
        int level = 0;
        float attack = 0;  // The party's mean.
        double bossSeconds = 0;
    };

    // Goes from the title to the town, on the first login of a day.
    explicit Bot(Driver& driver);

    // Until so many floors are cleared, or the clock shows `deadline`. Tells whether they are.
    bool Climb(int floors, double deadline);
    void BeReborn();

    double Now() const { return m_Hands.Now(); }
    const std::set<std::string>& Problems() const { return m_Hands.m_Problems; }

    int m_FloorsCleared = 0;
    Clear m_LastClear;
    std::map<std::string, double> m_ChallengesWon;

private:
    void EnterFloor();
    void WatchFight();
    void NoteClear();
    bool IsTownDue() const;
    void VisitTown();
    void TryChallenges();

    Hands m_Hands;
    std::vector<Challenge> m_Challenges;
    int m_Deaths = 0;
    double m_LastDeathTime = 0;
    bool m_HasNewsForTown = false;
    std::optional<double> m_LastTownTime;
};
