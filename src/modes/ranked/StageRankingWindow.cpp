/*
 * Requests the stage ranking when the window goes from hidden to shown and turns the answer into
 * rows. The window appears first and the request starts after it, so the rows arrive later through
 * RES_getstageranking, which numbers the records by their order and hands them to the slots.
 */
#include "modes/ranked/StageRankingWindow.h"

#include "core/Game.h"

void StageRankingWindow::OpenWindow() {
    if (m_isVisible) return;
    ShowWindow(*this);
    StartRoutine(Req_Ranking());
}

Routine StageRankingWindow::REQ_getstageranking() {
    return Request("getstageranking", [] { return Fields{{"UserID", Main::m_UserData->m_ID}}; });
}

void StageRankingWindow::RES_getstageranking(std::string_view result, std::string_view payload) {
    // A failed result leaves before the list is touched, so whatever rows it held stay.
    if (!Succeeded(result)) return;
    std::vector<SimpleRankingData> climbers;
    int rank = 0;
    for (const Record& record : ReadRecords(payload)) {
        // The rank is counted before the record is read, so an unreadable second record leaves
        // places 1 and 3 instead of moving the third up.
        if (++rank > RankedPlaces) break;
        SimpleRankingData climber{.m_Ranking = rank};
        if (record.Read(climber.m_UserID, climber.m_UserNickName, climber.m_MaxClearStageIndex)) {
            climbers.push_back(std::move(climber));
        }
    }
    m_SlotList->Show<StageRankingSlot>(std::move(climbers));
}

void StageRankingSlot::Describe(Schema<StageRankingSlot>& schema) {
    schema.Include<RankingSlot>().FIELD(m_PointLabel);
}

void StageRankingSlot::SetData(const SimpleRankingData& record) {
    ShowPlace(record.m_Ranking, record.m_UserID, record.m_UserNickName, PlaceReward(record.m_Ranking));
    m_PointLabel->SetText(ToText(record.m_MaxClearStageIndex));
}
