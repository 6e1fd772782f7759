#pragma once

#include <array>
#include <vector>

#include "dormant/DeckInfo.h"
#include "engine/Engine.h"

class TimeRankingListSlot : public Behaviour {
public:
    static void Describe(Schema<TimeRankingListSlot>& schema);

    void SetData(const DeckInfo& entry);

private:
    Label* m_RankingLabel = nullptr;
    Label* m_LikeCntLabel = nullptr;
    Label* m_UserNameLabel = nullptr;
};

// The ten costumes with the most likes.
class TimeRankingWindow : public Behaviour {
public:
    static void Describe(Schema<TimeRankingWindow>& schema);

    // Shows the last ranking at once, and asks for a fresh one.
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    static Routine REQ_contestranking();
    void RES_contestranking(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    std::vector<DeckInfo> m_RankingList;
    std::array<TimeRankingListSlot*, 10> m_RankingSlot{};
};
