/*
 * Declares the ladder window, which holds the shared list and win logic, and four thin subclasses
 * that add a mode, a team size and the request names. Each REQ_ method forwards to a shared
 * request, and each RES_ method hands its reply to ReadList or ReadWin. The rows copy their record
 * and find the window through their parents.
 */
#pragma once

#include <vector>

#include "core/record/SharedRecords.h"
#include "modes/ranked/LeagueWindow.h"

class LadderStartWindow;

// A ladder of other players' snapshots. Only a win is reported, and the server decides what the ladder becomes.
class LadderWindow : public LeagueWindow {
public:
    // LeagueWindow keeps only a reference to the mode, so the mode has to outlive the window.
    LadderWindow(const RankedMode& mode, int fighterCount) : LeagueWindow(mode), m_FighterCount(fighterCount) {}

    static void Describe(Schema<LadderWindow>& schema);

    bool isExistMe() const;

    // Sets how many picks the start window asks for and is passed on when an opponent's snapshot
    // is loaded.
    const int m_FighterCount;  // A side.
    // Public because a row's attack button opens it.
    LadderStartWindow* m_StartWindow = nullptr;

protected:
    // A failed reply leaves the old rows standing.
    void ReadList(std::string_view result, std::string_view payload);
    Routine RequestWin();
    // Pays for the opponent held by m_StartWindow, so that target must stay unchanged until the
    // reply is in.
    void ReadWin(std::string_view result, std::string_view payload);

private:
    // Replaced as a whole by each successful reply, even an empty one.
    std::vector<SimpleRankingData3> m_RankingList;
};

class PvPWindow : public LadderWindow {
public:
    PvPWindow();

    Routine REQ_pvpranking() { return RequestList(); }
    void RES_pvpranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_WinPvP() { return RequestWin(); }
    void RES_winpvp(std::string_view result, std::string_view payload) { ReadWin(result, payload); }

private:
    // Lets the base window's opening and refresh start this ladder's request without knowing its
    // name.
    Routine Req_Ranking() override { return REQ_pvpranking(); }
};

class Tournament2Window : public LadderWindow {
public:
    Tournament2Window();

    Routine REQ_tournament2ranking() { return RequestList(); }
    void RES_tournament2ranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_WinTournament2() { return RequestWin(); }
    void RES_wintournament2(std::string_view result, std::string_view payload) { ReadWin(result, payload); }

private:
    Routine Req_Ranking() override { return REQ_tournament2ranking(); }
};

class Tournament3Window : public LadderWindow {
public:
    Tournament3Window();

    Routine REQ_tournament3ranking() { return RequestList(); }
    void RES_tournament3ranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_WinTournament3() { return RequestWin(); }
    void RES_wintournament3(std::string_view result, std::string_view payload) { ReadWin(result, payload); }

private:
    Routine Req_Ranking() override { return REQ_tournament3ranking(); }
};

class Tournament4Window : public LadderWindow {
public:
    Tournament4Window();

    Routine REQ_tournament4ranking() { return RequestList(); }
    void RES_tournament4ranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_WinTournament4() { return RequestWin(); }
    void RES_wintournament4(std::string_view result, std::string_view payload) { ReadWin(result, payload); }

private:
    Routine Req_Ranking() override { return REQ_tournament4ranking(); }
};

// One row type serves all the ladders; the aliases below name it for each mode.
class LadderRankingSlot : public RankingSlot {
public:
    static void Describe(Schema<LadderRankingSlot>& schema);

    void SetData(const SimpleRankingData3& record);
    void ClickAttackBtn();

private:
    // A copy, so an attack does not depend on the window's list, which a new reply clears.
    SimpleRankingData3 m_pSimpleRankingData;
    // Worked out once in SetData, so the count shown is the count later paid.
    int m_RewardCnt = 0;

    Label* m_PointLabel = nullptr;
};

using PvPRankingSlot = LadderRankingSlot;
using Tournament2RankingSlot = LadderRankingSlot;
using Tournament3RankingSlot = LadderRankingSlot;
using Tournament4RankingSlot = LadderRankingSlot;
