/*
 * Counts achievement progress in the table rows and pays for it step by step. Reports change only
 * m_CurACVValue; a claim moves m_GetACVValue, the last target paid, up by m_Value. A reward is due
 * while the counter is at or above the next target. Slots point at the table rows, so a redraw is
 * enough to show new counts.
 */
#include "core/progress/ACVWindow.h"

#include "core/Game.h"
#include "growth/CurrencyCounter.h"
#include "lobby/hub/LobbyWindow.h"

namespace {

// With 20 claimed and a step of 10, the next target is 30.
int NextTarget(const ACVTable& row) {
    return SaturatingAdd(row.m_GetACVValue, row.m_Value);
}

}  // namespace

void ACVWindow::Describe(Schema<ACVWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void ACVWindow::AddACVCnt(int _iQuestIndex, int _AddCnt) {
    // An index without a row is ignored.
    if (ACVTable* row = Main::m_GameTableManager->Find_ACV_Table(_iQuestIndex)) {
        row->m_CurACVValue = SaturatingAdd(row->m_CurACVValue, _AddCnt);
    }
}

void ACVWindow::UpdateACV(int _iQuestIndex, int _CurValue) {
    if (ACVTable* row = Main::m_GameTableManager->Find_ACV_Table(_iQuestIndex)) {
        // Keeps the highest value reported: 7 after 9 leaves 9, so a lower report takes no
        // progress back.
        row->m_CurACVValue = std::max(row->m_CurACVValue, _CurValue);
    }
}

void ACVWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateWindow();
    Main::m_JewelWindow->OpenWindow();
    ShowWindow(*this);
}

void ACVWindow::CloseWindow() {
    HideWindow(*this);
}

void ACVWindow::UpdateWindow() {
    const auto isListed = [](const ACVTable& row) { return row.m_isShow; };
    m_SlotList->Show<ACVListSlot>(Main::m_GameTableManager->m_ACV.Where(isListed));
}

void ACVWindow::RedrawRows() {
    for (ACVListSlot* row : m_SlotList->Rows<ACVListSlot>()) row->UpdateWindow();
}

void ACVListSlot::Describe(Schema<ACVListSlot>& schema) {
    schema.FIELD(m_QuestIcon).FIELD(m_MessageLabel).FIELD(m_CurValueLabel).FIELD(m_RewardLabel);
    schema.FIELD(m_GetRewardBtnObj).FIELD(m_GetEffectObj).HANDLER(ClickGetRewardBtn);
}

void ACVListSlot::SetData(ACVTable* _pACV) {
    m_pACV = _pACV;
    // Switched off here and not in UpdateWindow, so that RedrawRows leaves a playing effect alone.
    m_GetEffectObj->SetActive(false);
    UpdateWindow();
}

void ACVListSlot::UpdateWindow() {
    const std::string progress = Format("({0}/{1})", m_pACV->m_CurACVValue, NextTarget(*m_pACV));
    m_QuestIcon->SetSprite(m_pACV->m_IconFileName);
    m_MessageLabel->SetText(Format(m_pACV->m_Description.Get(), progress));
    m_CurValueLabel->SetText(ToText(m_pACV->m_CurACVValue));
    m_RewardLabel->SetText(ToText(m_pACV->m_Reward));
    m_GetRewardBtnObj->SetActive(m_pACV->m_CurACVValue >= NextTarget(*m_pACV));
}

void ACVListSlot::ClickGetRewardBtn() {
    // A counter of 45 with 20 claimed and a step of 10 pays at 30 and again at 40; a third press
    // fails this test, as 50 is not reached.
    if (m_pACV->m_CurACVValue >= NextTarget(*m_pACV)) {
        m_pACV->m_GetACVValue = NextTarget(*m_pACV);
        Main::m_UserData->AddJewel(m_pACV->m_Reward);
        ACVWindow::AddACVCnt(Achievement::JewelsFromAchievements, m_pACV->m_Reward);
        // The jewels count towards an achievement of their own, whose row may be in the list too.
        Main::m_ACVWindow->RedrawRows();
        Replay(*m_GetEffectObj);
    }
    Main::m_LobbyWindow->UpdateACVCnt();
}
