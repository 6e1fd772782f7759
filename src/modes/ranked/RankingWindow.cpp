/*
 * Holds what the rankings share: closing, a refresh that limits how often it asks the server, and
 * the drawing of a row's place, name and reward.
 */
#include "modes/ranked/RankingWindow.h"

#include "core/Game.h"

namespace {

constexpr double RefreshInterval = 2;
constexpr int Medals = 3;

}  // namespace

void RankingWindow::Describe(Schema<RankingWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList);
    schema.HANDLER(CloseWindow).HANDLER(ClickTodayRanking).HANDLER(ClickListReflash);
}

void RankingWindow::CloseWindow() {
    HideWindow(*this);
}

void RankingWindow::ClickListReflash() {
    // An ignored press leaves the stamp alone, so steady pressing still gets through once more
    // than 2 seconds have passed since the accepted one.
    if (Time::Game() - fLastReflashTime <= RefreshInterval) return;
    fLastReflashTime = Time::Game();
    StartRoutine(Req_Ranking());
}

void RankingSlot::Describe(Schema<RankingSlot>& schema) {
    schema.FIELD(m_Background).FIELD(m_Medal).FIELD(m_RewardIcon);
    schema.FIELD(m_RankingLabel).FIELD(m_UserNameLabel).FIELD(m_RewardCntLabel);
}

void RankingSlot::ShowPlace(int rank, const std::string& userID, const std::string& nickName, int rewardCount) {
    // The row asks its window for the box, so it has to sit below a RankingWindow.
    const ItemTable* box =
        Main::m_GameTableManager->Find_ITM_Table(GetNode().GetInParents<RankingWindow>()->RewardItem());
    m_Background->SetSprite(userID == Main::m_UserData->m_ID ? "row_mine" : "row");
    // Ranks 1 to 3 have their own medal, such as icon_place2; rank 0 and ranks from 4 on share the
    // plain one.
    m_Medal->SetSprite(rank >= 1 && rank <= Medals ? Format("icon_place{0}", rank) : "icon_place");
    m_RankingLabel->SetText(rank == 0 ? "" : ToText(rank));
    m_UserNameLabel->SetText(nickName);
    m_RewardIcon->SetSprite(box ? box->IconFileName : "");
    m_RewardCntLabel->SetText(ToText(rewardCount));
}
