/*
 * Runs the step between choosing an opponent on a ladder and entering the fight. OpenWindow stores
 * the opponent, the subclass's Pick collects the fighters, and ClickStartBtn checks the picks,
 * pays through the ladder and starts the stage. The stored target outlives the window, because the
 * win report, the reward and the win panel read it after the fight.
 */
#include "modes/ranked/LadderStartWindow.h"

#include "battle/EnemyStat.h"
#include "battle/actors/HeroModel.h"
#include "core/Game.h"
#include "modes/ranked/LadderWindow.h"

void LadderStartWindow::Describe(Schema<LadderStartWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_Ladder).FIELD(m_EnemyNameLabel).HANDLER(CloseWindow).HANDLER(ClickStartBtn);
    schema.HANDLER(ClickSlot1).HANDLER(ClickSlot2).HANDLER(ClickSlot3).HANDLER(ClickSlot4);
}

void LadderStartWindow::OpenWindow(const PvPData& _PvPData, const std::string& _NickName, int _SlotIndex,
                                   int _TargetRewardCnt, int _TargetRanking) {
    // A second opening is ignored, so the stored opponent cannot change under the player's picks.
    if (m_isVisible) return;
    m_pPvPData = _PvPData;
    m_TargetNickName = _NickName;
    m_CurAttackSlotIndex = _SlotIndex;
    m_TargetRewardCnt = _TargetRewardCnt;
    m_TargetRanking = _TargetRanking;
    m_EnemyNameLabel->SetText(_NickName);
    ShowWindow(*this);
}

void LadderStartWindow::CloseWindow() {
    HideWindow(*this);
}

void LadderStartWindow::ClickStartBtn() {
    std::ranges::copy(Picks(), Main::m_UserData->m_PvPSpawnIndex.begin());
    // Only the first m_FighterCount picks must be filled; with 2 a side, those from index 2 on may
    // stay NoPick.
    if (std::ranges::count(Picks().first(m_Ladder->m_FighterCount), NoPick) > 0) {
        return ShowNotice(Text::ChooseCharacters);
    }
    // Payment comes after the team check because it takes a ticket and starts the cool-down.
    if (!m_Ladder->PayEntry()) return;
    Main::m_EnemyStat->m_PvPData = m_pPvPData;
    CloseWindow();
    m_Ladder->EnterFight();
}

void TournamentStartWindow::Describe(Schema<TournamentStartWindow>& schema) {
    schema.Include<LadderStartWindow>().FIELD(m_CharBtns).FIELD(m_SelectedCharList).HANDLER(CloseResetBtn);
}

void TournamentStartWindow::Pick(int slot) {
    if (m_SelectedCnt >= m_Ladder->m_FighterCount) return;
    m_PvPSpawnIndex[m_SelectedCnt++] = slot;
    // Hiding the button keeps one character from being picked twice.
    m_CharBtns[slot]->SetActive(false);
    UpdateSelectedCharList();
}

void TournamentStartWindow::CloseResetBtn() {
    m_SelectedCnt = 0;
    // Slot 0 is a real character, so an empty place needs NoPick and not the zeros the array
    // starts with.
    m_PvPSpawnIndex.fill(NoPick);
    for (Node* button : m_CharBtns) button->SetActive(true);
    UpdateSelectedCharList();
}

void TournamentStartWindow::UpdateSelectedCharList() {
    // A full team takes no more picks until it is started over.
    const bool isFull = m_SelectedCnt >= m_Ladder->m_FighterCount;
    for (Node* button : m_CharBtns) button->Get<Button>()->SetEnabled(!isFull);
    for (int i = 0; i < PartySize; ++i) {
        const int slot = m_PvPSpawnIndex[i];
        m_SelectedCharList[i]->SetActive(slot != NoPick);
        if (slot != NoPick) m_SelectedCharList[i]->SetSprite(HeroFace(slot));
    }
}
