/*
 * Shows a ranking of costumes in a fixed set of slots. Opening sends a request and draws the list
 * already held; the reply replaces that list and draws again. UpdateWindow is the one place where
 * m_RankingList reaches the slots, so a change to the list shows only after it runs.
 */
#include "dormant/TimeRankingWindow.h"

#include "core/Game.h"
#include "core/NumberList.h"
#include "dormant/Wiring.h"

void TimeRankingListSlot::Describe(Schema<TimeRankingListSlot>& schema) {
    schema.FIELD(m_RankingLabel).FIELD(m_LikeCntLabel).FIELD(m_UserNameLabel);
}

void TimeRankingListSlot::SetData(const DeckInfo& entry) {
    m_RankingLabel->SetText(ToText(entry.m_iRanking));
    m_LikeCntLabel->SetText(ToText(entry.m_iLikeCnt));
    m_UserNameLabel->SetText(entry.m_UserName);
}

void TimeRankingWindow::Describe(Schema<TimeRankingWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_RankingSlot).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void TimeRankingWindow::OpenWindow() {
    if (m_isVisible) return;
    StartRoutine(REQ_contestranking());
    UpdateWindow();
    ShowWindow(*this);
}

void TimeRankingWindow::CloseWindow() {
    HideWindow(*this);
}

void TimeRankingWindow::UpdateWindow() {
    for (size_t i = 0; i < m_RankingSlot.size(); ++i) {
        // Slots beyond the end of the list are hidden: three entries leave slots 3 to 9 off.
        // Entries beyond the last slot are not drawn.
        m_RankingSlot[i]->SetActive(i < m_RankingList.size());
        if (i < m_RankingList.size()) m_RankingSlot[i]->SetData(m_RankingList[i]);
    }
}

Routine TimeRankingWindow::REQ_contestranking() {
    return PlayerRequest("contestranking");
}

void TimeRankingWindow::RES_contestranking(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    m_RankingList.clear();
    for (const Record& record : ReadRecords(payload)) {
        // The rank is not read from the record but follows from its place in the reply, starting
        // at 1 because the list was just cleared.
        DeckInfo entry{.m_iRanking = static_cast<int>(m_RankingList.size()) + 1};
        std::string_view costume;
        if (!record.Read(entry.m_UserName, costume, entry.m_iLikeCnt) || !DotSplit(entry.m_CostumeIndex, costume))
            return;
        m_RankingList.push_back(std::move(entry));
    }
    UpdateWindow();
}
