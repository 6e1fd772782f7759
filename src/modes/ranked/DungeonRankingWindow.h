#pragma once

#include <vector>

#include "core/record/SharedRecords.h"
#include "modes/ranked/LeagueWindow.h"

class InfinityDungeonRankingSlot : public RankingSlot {
public:
    using Data = SimpleRankingData;
    using Score = float;
    static constexpr Score Data::*ScoreField = &Data::m_fClearTime;

    static void Describe(Schema<InfinityDungeonRankingSlot>& schema);

    void SetData(const Data& record);

private:
    Label* m_ClearTimeLabel = nullptr;
};

class InfinityDungeon2RankingSlot : public RankingSlot {
public:
    using Data = SimpleRankingData2;
    using Score = int64_t;
    static constexpr Score Data::*ScoreField = &Data::m_Point;

    static void Describe(Schema<InfinityDungeon2RankingSlot>& schema);

    void SetData(const Data& record);

private:
    Label* m_PointLabel = nullptr;
};

// The boxes that a dungeon pays for a rank.
int GetRewardCnt(int _MyRanking);

// A boss fight whose results the server ranks. `Slot` is its row, and says what the score is.
template <class Slot>
class DungeonRankingWindow : public LeagueWindow {
public:
    using LeagueWindow::LeagueWindow;

    static void Describe(Schema<DungeonRankingWindow>& schema);

    void OpenWindow() override { OpenWindow(true); }
    // Outside the lobby it offers the way back there instead of an entry, in the same place: the window fills the
    // room between the counters and the menu bar, so it cannot rise to make way for the battle's controls.
    void OpenWindow(bool _isLobby);
    void ClickStartInfinityDungeon();
    void ClickConfirmBtn();

protected:
    void ReadList(std::string_view result, std::string_view payload);
    void ReadEnd(std::string_view result, std::string_view payload);

private:
    using Data = typename Slot::Data;

    virtual typename Slot::Score& MyScore() = 0;
    void UpdateWindow();

    std::vector<Data> m_RankingList;
    int m_iMyRanking = 999;

    Slot* m_MyRankingSlot = nullptr;
    Node* m_ShowEnterObjRoot = nullptr;
    Node* m_ConfirmBtnObj = nullptr;
};

// The time attack: one boss, ranked by the time it takes.
class InfinityDungeonRankingWindow : public DungeonRankingWindow<InfinityDungeonRankingSlot> {
public:
    InfinityDungeonRankingWindow();

    void ClickTodayRanking() override;
    // The server keeps no list of yesterday, so the window stays as it is until today's is asked for again.
    void ClickYesterdayRanking() { m_iRankingType = RankingType::Yesterday; }

    Routine REQ_infinitydungeonranking() { return RequestList(); }
    void RES_infinitydungeonranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_EndInfinityDungeon();
    void RES_EndInfinityDungeon(std::string_view result, std::string_view payload) { ReadEnd(result, payload); }

private:
    enum class RankingType { Today, Yesterday };

    Routine Req_Ranking() override;
    float& MyScore() override { return m_iMyClearTime; }

    float m_iMyClearTime = 0;
    RankingType m_iRankingType = RankingType::Today;
};

// The endless chain of bosses, ranked by the damage dealt before the party falls.
class InfinityDungeon2RankingWindow : public DungeonRankingWindow<InfinityDungeon2RankingSlot> {
public:
    static constexpr int FirstBoss = 31;  // A position in the pet table.
    static constexpr int FirstBossLevel = 10;

    InfinityDungeon2RankingWindow();

    void ResetRankingBoss2();

    Routine REQ_infinitydungeon2ranking() { return RequestList(); }
    void RES_infinitydungeon2ranking(std::string_view result, std::string_view payload) { ReadList(result, payload); }
    Routine REQ_EndInfinityDungeon2();
    void RES_EndInfinityDungeon2(std::string_view result, std::string_view payload) { ReadEnd(result, payload); }

private:
    Routine Req_Ranking() override { return REQ_infinitydungeon2ranking(); }
    int64_t& MyScore() override { return m_iMyPoint; }

    int64_t m_iMyPoint = 0;
};
