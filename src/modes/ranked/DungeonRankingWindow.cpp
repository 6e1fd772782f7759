/*
 * Runs the ranking windows of two dungeon modes, one scored by clear time and the other by points.
 * Both share the DungeonRankingWindow template: the slot class supplies the row and the score
 * field, and a RankedMode constant supplies the operations, ticket and rewards. From the lobby the
 * window sells entry to a fight; after a fight it shows the result and leads back to the lobby.
 * ReadList takes in the ranking, and ReadEnd the reply to a finished run.
 */
#include "modes/ranked/DungeonRankingWindow.h"

#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"

namespace {

// The two modes must differ in their stage type, operations, ticket and cool time, or the runs of
// one would be handled as the other's.
constexpr RankedMode TimeAttackMode{
    .stageType = StageType::RankingBoss,
    .listOperation = "infinitydungeonranking",
    .reportOperation = "endinfinitydungeon",
    .ticket = Item::TimeAttackTicket,
    .rewardItems = {Item::NormalLeagueTimeAttackBox, Item::TimeAttackBox},
    .coolTimeEnd = &UserData::m_iTimeRankingEndCoolTime,
    .questType = QuestType::TimeAttack,
    .achievement = Achievement::TimeAttackRuns,
};

constexpr RankedMode EndlessMode{
    .stageType = StageType::RankingBoss2,
    .listOperation = "infinitydungeon2ranking",
    .reportOperation = "endinfinitydungeon2",
    .ticket = Item::InfinityTicket,
    .rewardItems = {Item::NormalLeagueInfinityBox, Item::InfinityBox},
    .coolTimeEnd = &UserData::m_iInfinityRankingEndCoolTime,
    .questType = QuestType::Infinity,
    .achievement = Achievement::InfinityRuns,
};

constexpr float LobbyY = 19;
constexpr float BattleY = 107;

}  // namespace

int GetRewardCnt(int _MyRanking) {
    // The rank itself is the index, so entry 0 serves a rank of 0 and first place is entry 1. Rank
    // 2 gives 170 and rank 10 gives 25.
    constexpr std::array Rewards{200, 200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 5};
    // A negative rank, or one past the table, gets the last entry: rank 500 gives 5.
    return _MyRanking >= 0 && _MyRanking < std::ssize(Rewards) ? Rewards[_MyRanking] : Rewards.back();
}

void InfinityDungeonRankingSlot::Describe(Schema<InfinityDungeonRankingSlot>& schema) {
    schema.Include<RankingSlot>().FIELD(m_ClearTimeLabel);
}

void InfinityDungeonRankingSlot::SetData(const Data& record) {
    ShowPlace(record.m_Ranking, record.m_UserID, record.m_UserNickName, GetRewardCnt(record.m_Ranking));
    // A run of one minute and 23.5 seconds reads 1:23.500. A time of 0 is not formatted as a time.
    m_ClearTimeLabel->SetText(record.m_fClearTime == 0 ? ""
                                                       : Format(R"({0:m\:ss\.fff})", Duration{record.m_fClearTime}));
}

void InfinityDungeon2RankingSlot::Describe(Schema<InfinityDungeon2RankingSlot>& schema) {
    schema.Include<RankingSlot>().FIELD(m_PointLabel);
}

void InfinityDungeon2RankingSlot::SetData(const Data& record) {
    ShowPlace(record.m_Ranking, record.m_UserID, record.m_UserNickName, GetRewardCnt(record.m_Ranking));
    m_PointLabel->SetText(record.m_Point == 0 ? "" : Format("{0:N0}", record.m_Point));
}

template <class Slot>
void DungeonRankingWindow<Slot>::Describe(Schema<DungeonRankingWindow>& schema) {
    schema.template Include<LeagueWindow>().FIELD(m_Frame).FIELD(m_MyRankingSlot);
    schema.FIELD(m_ShowEnterObjRoot).FIELD(m_ConfirmBtnObj).HANDLER(ClickStartInfinityDungeon).HANDLER(ClickConfirmBtn);
}

template <class Slot>
void DungeonRankingWindow<Slot>::OpenWindow(bool _isLobby) {
    if (m_isVisible) return;
    LeagueWindow::OpenWindow();
    m_Frame->SetY(_isLobby ? LobbyY : BattleY);
    // Exactly one of the two is active: the entry controls in the lobby, or the confirm button
    // after a fight.
    m_ShowEnterObjRoot->SetActive(_isLobby);
    m_ConfirmBtnObj->SetActive(!_isLobby);
}

template <class Slot>
void DungeonRankingWindow<Slot>::ClickStartInfinityDungeon() {
    // The fight starts only if PayEntry reports success.
    if (PayEntry()) EnterFight();
}

template <class Slot>
void DungeonRankingWindow<Slot>::ClickConfirmBtn() {
    CloseWindow();
    Main::m_StageWindow->ClickLobbyBtn();
}

// The player's own record comes first, and the others' ranks are their positions after it.
template <class Slot>
void DungeonRankingWindow<Slot>::ReadList(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    const std::vector<Record> records = ReadRecords(payload);
    // If the player's own record cannot be read, the old list stays as it is. An empty reply goes
    // on and clears the list.
    if (!records.empty() && !records.front().Read(MyScore(), m_iMyRanking)) return;

    m_RankingList.clear();
    for (int rank = 1; rank < std::ssize(records); ++rank) {
        Data run{.m_Ranking = rank};
        // ScoreField is a pointer to a member, so the same line fills the clear time or the
        // points. An unreadable record is left out without moving the others up: if the second
        // fails, the ranks shown are 1 and 3.
        if (records[rank].Read(run.m_UserID, run.m_UserNickName, run.*Slot::ScoreField)) m_RankingList.push_back(run);
    }
    UpdateWindow();
}

template <class Slot>
void DungeonRankingWindow<Slot>::ReadEnd(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        // Here the rank comes before the score, the reverse of the order in ReadList.
        if (!record.Read(Record::Skip, m_iMyRanking, MyScore())) continue;
        GrantReward(Text::DungeonRankReached, m_iMyRanking, GetRewardCnt(m_iMyRanking));
    }
}

template <class Slot>
void DungeonRankingWindow<Slot>::UpdateWindow() {
    // The player's own row is built from local data rather than taken from m_RankingList, so it is
    // shown even when that list is empty.
    Data own{m_iMyRanking, Main::m_UserData->m_ID, Main::m_UserData->m_NickName};
    own.*Slot::ScoreField = MyScore();
    m_MyRankingSlot->SetActive(true);
    m_MyRankingSlot->SetData(own);
    UpdateTicketLabel();
    m_SlotList->Show<Slot>(m_RankingList);
}

// The template's bodies are in this file, so both versions have to be instantiated here for other
// files to link against them. A further slot class would need its own line.
template class DungeonRankingWindow<InfinityDungeonRankingSlot>;
template class DungeonRankingWindow<InfinityDungeon2RankingSlot>;

InfinityDungeonRankingWindow::InfinityDungeonRankingWindow() : DungeonRankingWindow(TimeAttackMode) {}

void InfinityDungeonRankingWindow::ClickTodayRanking() {
    // Req_Ranking tests this type, so it is set before the base class goes on.
    m_iRankingType = RankingType::Today;
    RankingWindow::ClickTodayRanking();
}

Routine InfinityDungeonRankingWindow::Req_Ranking() {
    // For another ranking type the routine ends without sending a request.
    if (m_iRankingType == RankingType::Today) co_await REQ_infinitydungeonranking();
}

Routine InfinityDungeonRankingWindow::REQ_EndInfinityDungeon() {
    return RequestReport([] { return Fields{{"ClearTime", Main::m_StageManager->m_PlayTime}}; });
}

InfinityDungeon2RankingWindow::InfinityDungeon2RankingWindow() : DungeonRankingWindow(EndlessMode) {}

void InfinityDungeon2RankingWindow::ResetRankingBoss2() {
    // Index and level go back together, so the first boss is paired with its own starting level.
    Main::m_UserData->m_SpawnRankingBoss2Index = FirstBoss;
    Main::m_UserData->m_SpawnRankingBoss2Level = FirstBossLevel;
}

Routine InfinityDungeon2RankingWindow::REQ_EndInfinityDungeon2() {
    // This mode reports the damage points of the run, where the other reports its play time.
    return RequestReport([] { return Fields{{"Point", Main::m_StageManager->m_TotalAttackPoint}}; });
}
