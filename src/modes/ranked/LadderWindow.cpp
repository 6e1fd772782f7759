/*
 * Implements the ladders on top of the league window: a table of settings for each mode, a
 * constructor that ties it to a team size, and the reading of lists and win replies. A list reply
 * fills m_RankingList and the rows, and a row's attack button hands its opponent to the start
 * window, which pays and enters the fight. After a win, the place and the reward come from that
 * start window and not from the list, which may have been replaced since.
 */
#include "modes/ranked/LadderWindow.h"

#include <ranges>

#include "core/Game.h"
#include "modes/ranked/LadderStartWindow.h"

namespace {

// rewardItems is indexed by league, so the normal league's box comes first and the easy league's
// second.
constexpr RankedMode PvPMode{
    .stageType = StageType::PvP,
    .listOperation = "pvpranking",
    .reportOperation = "winpvp",
    .ticket = Item::PvPTicket,
    .rewardItems = {Item::NormalLeaguePvPBox, Item::PvPBox},
    .coolTimeEnd = &UserData::m_iPvPEndCoolTime,
    .questType = QuestType::PvP,
    .achievement = Achievement::PvPFights,
};

constexpr RankedMode Tournament2Mode{
    .stageType = StageType::Tournament2,
    .listOperation = "tournament2ranking",
    .reportOperation = "wintournament2",
    .ticket = Item::Tournament2Ticket,
    .rewardItems = {Item::NormalLeagueTournament2Box, Item::Tournament2Box},
    .coolTimeEnd = &UserData::m_iTournament2EndCoolTime,
    .questType = QuestType::Tournament2,
    .achievement = Achievement::Tournament2Fights,
};

// With a period of 1 the countdown label is renewed once a second, not four times as by default.
constexpr RankedMode Tournament3Mode{
    .stageType = StageType::Tournament3,
    .listOperation = "tournament3ranking",
    .reportOperation = "wintournament3",
    .ticket = Item::Tournament3Ticket,
    .rewardItems = {Item::NormalLeagueTournament3Box, Item::Tournament3Box},
    .coolTimeEnd = &UserData::m_iTournament3EndCoolTime,
    .questType = QuestType::Tournament3,
    .achievement = Achievement::Tournament3Fights,
    .countdownPeriod = 1,
};

constexpr RankedMode Tournament4Mode{
    .stageType = StageType::Tournament4,
    .listOperation = "tournament4ranking",
    .reportOperation = "wintournament4",
    .ticket = Item::Tournament4Ticket,
    .rewardItems = {Item::NormalLeagueTournament4Box, Item::Tournament4Box},
    .coolTimeEnd = &UserData::m_iTournament4EndCoolTime,
    .questType = QuestType::Tournament4,
    .achievement = Achievement::Tournament4Fights,
    .countdownPeriod = 1,
};

}  // namespace

PvPWindow::PvPWindow() : LadderWindow(PvPMode, 1) {}
Tournament2Window::Tournament2Window() : LadderWindow(Tournament2Mode, 2) {}
Tournament3Window::Tournament3Window() : LadderWindow(Tournament3Mode, 3) {}
Tournament4Window::Tournament4Window() : LadderWindow(Tournament4Mode, 4) {}

void LadderWindow::Describe(Schema<LadderWindow>& schema) {
    schema.Include<LeagueWindow>().FIELD(m_StartWindow);
}

// Looks only at the list last read, so it is false before the first reply.
bool LadderWindow::isExistMe() const {
    return std::ranges::count(m_RankingList, Main::m_UserData->m_ID, &SimpleRankingData3::m_UserID) > 0;
}

void LadderWindow::ReadList(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    m_RankingList.clear();
    const std::vector<Record> records = ReadRecords(payload);
    // The limit counts records before any are skipped, so a bad one leaves a gap and the 26th
    // record never moves up.
    for (const Record& record : records | std::views::take(RankedPlaces)) {
        SimpleRankingData3 holder;
        std::string_view snapshot;
        if (!record.Read(holder.m_UserID, holder.m_UserNickName, holder.m_SlotIndex, snapshot)) continue;
        // Keeps PlaceReward in its range: place 1 pays 150 boxes and place 25 pays 150 - 5 * 24 =
        // 30, while place 31 would give 0.
        if (holder.m_SlotIndex < 1 || holder.m_SlotIndex > RankedPlaces) continue;
        holder.m_PvPData.LoadPvPDataState(snapshot, m_FighterCount);
        m_RankingList.push_back(std::move(holder));
    }
    m_SlotList->Show<LadderRankingSlot>(m_RankingList);
}

Routine LadderWindow::RequestWin() {
    // RequestReport wraps these fields, so the report carries UserID, PvPData, SlotIndex and
    // League in that order.
    return RequestReport([this] {
        return Fields{{"PvPData", Main::m_UserData->CreateMyPvPDataString()},
                      {"SlotIndex", m_StartWindow->m_CurAttackSlotIndex}};
    });
}

void LadderWindow::ReadWin(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    // Each distinct record pays once, and a successful reply without records pays nothing. For
    // place 3 the count is 140.
    for (size_t left = DistinctRecords(payload).size(); left > 0; --left) {
        GrantReward(Text::LadderRankBeaten, m_StartWindow->m_TargetRanking, m_StartWindow->m_TargetRewardCnt);
    }
}

void LadderRankingSlot::Describe(Schema<LadderRankingSlot>& schema) {
    schema.Include<RankingSlot>().FIELD(m_PointLabel).HANDLER(ClickAttackBtn);
}

void LadderRankingSlot::SetData(const SimpleRankingData3& record) {
    m_pSimpleRankingData = record;
    m_RewardCnt = PlaceReward(record.m_SlotIndex);
    ShowPlace(record.m_SlotIndex, record.m_UserID, record.m_UserNickName, m_RewardCnt);
    m_PointLabel->SetText(ToText(record.m_SlotIndex));
}

void LadderRankingSlot::ClickAttackBtn() {
    const SimpleRankingData3& holder = m_pSimpleRankingData;
    if (holder.m_UserID == Main::m_UserData->m_ID) return ShowNotice(Text::CannotFightSelf);

    const LadderWindow& ladder = *GetNode().GetInParents<LadderWindow>();
    // PayEntry asks again later; this early check keeps the start window from opening during the
    // cool-down.
    if (!ladder.CheckRested()) return;
    // The place goes in twice: as the slot to report and as the rank for the reward's title.
    ladder.m_StartWindow->OpenWindow(holder.m_PvPData, holder.m_UserNickName, holder.m_SlotIndex, m_RewardCnt,
                                     holder.m_SlotIndex);
}
