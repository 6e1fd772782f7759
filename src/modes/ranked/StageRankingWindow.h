/*
 * Declares the stage variant of the ranking window, which gives RankingWindow its own reward item
 * and request through two overrides, and the row that adds one label to RankingSlot.
 */
#pragma once

#include <string_view>

#include "core/Item.h"
#include "modes/ranked/RankingWindow.h"

struct SimpleRankingData;

// The players who have climbed highest. The server pays them by mail.
class StageRankingWindow : public RankingWindow {
public:
    void OpenWindow();
    int RewardItem() const override { return Item::StageRankingBox; }

    Routine REQ_getstageranking();
    void RES_getstageranking(std::string_view result, std::string_view payload);

private:
    Routine Req_Ranking() override { return REQ_getstageranking(); }
};

class StageRankingSlot : public RankingSlot {
public:
    static void Describe(Schema<StageRankingSlot>& schema);

    void SetData(const SimpleRankingData& record);

private:
    Label* m_PointLabel = nullptr;
};
