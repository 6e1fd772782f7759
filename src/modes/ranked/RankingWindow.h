#pragma once

#include <string>

#include "engine/Engine.h"

class RowList;

// The ladders and the stage ranking have this many places.
inline constexpr int RankedPlaces = 25;

// The boxes that one of those places is worth.
constexpr int PlaceReward(int rank) {
    constexpr int First = 150;
    constexpr int Step = 5;
    return First - Step * (rank - 1);
}

// A window around a ranking that the server keeps.
class RankingWindow : public Behaviour {
public:
    static void Describe(Schema<RankingWindow>& schema);

    void CloseWindow();
    virtual void ClickTodayRanking() { StartRoutine(Req_Ranking()); }
    // Presses that follow an accepted one too closely are ignored.
    void ClickListReflash();

    // The box that its ranks are paid in.
    virtual int RewardItem() const = 0;

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

protected:
    virtual Routine Req_Ranking() = 0;

    RowList* m_SlotList = nullptr;

private:
    double fLastReflashTime = 0;
};

// What the rows of all rankings show.
class RankingSlot : public Behaviour {
public:
    static void Describe(Schema<RankingSlot>& schema);

protected:
    // Rank 0 is a player who has not placed.
    void ShowPlace(int rank, const std::string& userID, const std::string& nickName, int rewardCount);

private:
    Sprite* m_Background = nullptr;
    Sprite* m_Medal = nullptr;
    Sprite* m_RewardIcon = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_UserNameLabel = nullptr;
    Label* m_RewardCntLabel = nullptr;
};
