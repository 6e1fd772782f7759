#include "modes/ranked/RankingRewardWindow.h"

#include "battle/StageManager.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "growth/items/ItemListSlot.h"
#include "modes/ranked/LadderWinWindow.h"

namespace {

// The popup leads out of the ranked fight whose end it shows. A reward whose reply came late may find the party in
// another fight, which is not the popup's to end.
bool IsRankedFightOver() {
    const StageManager& stage = *Main::m_StageManager;
    const bool isRanked = stage.m_isPvPStage || stage.m_StageType == StageType::RankingBoss ||
                          stage.m_StageType == StageType::RankingBoss2;
    return isRanked && (stage.m_StageState == STAGESTATE::SUCCESS || stage.m_StageState == STAGESTATE::GAMEOVER);
}

}  // namespace

void RankingRewardWindow::Describe(Schema<RankingRewardWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_TitleLabel).FIELD(m_RewardBoxSlot).FIELD(m_RewardCntLabel).HANDLER(ClickCloseBtn);
}

void RankingRewardWindow::OpenWindow(std::string_view _Title, int /*_Ranking*/, int _ItemIndex, int _RewardCnt) {
    if (m_isVisible) return;
    const ItemTable* item = Main::m_GameTableManager->Find_ITM_Table(_ItemIndex);
    m_TitleLabel->SetText(_Title);
    m_RewardBoxSlot->SetData(_ItemIndex, -1);
    m_RewardCntLabel->SetText(Format("{0} : {1}", item ? item->ItemName.Get() : "", _RewardCnt));
    ShowWindow(*this);
}

void RankingRewardWindow::CloseWindow() {
    HideWindow(*this);
}

void RankingRewardWindow::ClickCloseBtn() {
    Main::m_PvPWinWindow->CloseWindow();
    Main::m_Tournament2WinWindow->CloseWindow();
    Main::m_Tournament3WinWindow->CloseWindow();
    Main::m_Tournament4WinWindow->CloseWindow();
    if (IsRankedFightOver()) Main::m_StageWindow->ClickLobbyBtn();
    CloseWindow();
}
