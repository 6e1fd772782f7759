#pragma once

#include <string_view>

#include "engine/Engine.h"

class ItemListSlot;

// Shows what a ranked fight has just paid, and leads from the battle back to the lobby.
class RankingRewardWindow : public Behaviour {
public:
    static void Describe(Schema<RankingRewardWindow>& schema);

    // The caller has credited the reward already. The rank is shown only as far as the title tells it.
    void OpenWindow(std::string_view _Title, int _Ranking, int _ItemIndex, int _RewardCnt);
    void CloseWindow();
    void ClickCloseBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_TitleLabel = nullptr;
    ItemListSlot* m_RewardBoxSlot = nullptr;
    Label* m_RewardCntLabel = nullptr;
};
