/*
 * Advances the counters of quests in the table and lists the taken ones. Reports arrive as added
 * counts, reached stages, beaten bosses or item rolls, and the matching quests are picked by type
 * and state before m_CurQuestValue changes. How m_NeedItems.m_Index is read depends on the type: a
 * stage, a boss or an item. A slot keeps a pointer to its table row and hands it to
 * QuestInfoWindow for viewing. QuestWindow works on the achievement table instead.
 */
#include "core/progress/QuestListWindow.h"

#include "battle/effects/DropItemManager.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "core/progress/QuestInfoWindow.h"
#include "growth/CurrencyCounter.h"

namespace {

// The filter is lazy: it tests QuestType and m_QuestState while a loop runs, so the loop may
// change the counters but not those two. The type is captured by copy, as the view outlives this
// call.
auto TakenQuestsOf(int type) {
    return Main::m_GameTableManager->m_QST | std::views::filter([type](const QuestTable& quest) {
               return quest.QuestType == type && quest.m_QuestState == QuestState::Taken;
           });
}

}  // namespace

void QuestListWindow::Describe(Schema<QuestListWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void QuestListWindow::AddQuestCnt(int _QuestType, int _AddCnt) {
    for (QuestTable& quest : TakenQuestsOf(_QuestType)) {
        // Stops at the needed count: 8 of 10 plus 5 gives 10.
        quest.m_CurQuestValue = std::min(SaturatingAdd(quest.m_CurQuestValue, _AddCnt), quest.m_NeedItems.m_Cnt);
    }
}

void QuestListWindow::UpdateQuest(int _QuestType, int _CurValue) {
    for (QuestTable& quest : TakenQuestsOf(_QuestType)) {
        // Here m_Index is the value to reach and the counter is just a mark: with m_Index 20, a
        // report of 25 sets it to 1, and a report of 19 leaves it alone.
        if (_CurValue >= quest.m_NeedItems.m_Index) quest.m_CurQuestValue = 1;
    }
}

void QuestListWindow::QuestProcee_FloorClear() {
    UpdateQuest(QuestType::STAGECLEAR, Main::m_UserData->m_CurStageIndex);
}

void QuestListWindow::QuestProcee_BSTClear(int _iBSTIndex) {
    for (QuestTable& quest : Main::m_GameTableManager->m_QST) {
        if (quest.QuestType != QuestType::Kill_Boss || quest.m_QuestState <= QuestState::NotTaken) continue;
        if (quest.m_NeedItems.m_Index == _iBSTIndex && !IsComplete(quest)) ++quest.m_CurQuestValue;
    }
}

void QuestListWindow::DropQuestItem() {
    for (QuestTable& quest : TakenQuestsOf(QuestType::GETITEM)) {
        // A complete quest makes no roll. The item falls only on a roll of 0, so a larger
        // m_DropPercent makes it rarer.
        if (IsComplete(quest) || Random::Below(quest.m_NeedItems.m_DropPercent) != 0) continue;
        Main::m_DropItemManager->CreateDropItem(DropItemType::QuestItem, quest.m_NeedItems.m_Index);
        // Counted as it drops, without waiting for a pickup.
        ++quest.m_CurQuestValue;
    }
}

void QuestListWindow::OpenWindow() {
    UpdateList();
    ShowWindow(*this);
}

void QuestListWindow::CloseWindow() {
    HideWindow(*this);
}

void QuestListWindow::UpdateList() {
    // A complete quest stays listed until its state leaves Taken, which happens when the reward is
    // claimed.
    const auto isTaken = [](const QuestTable& quest) { return quest.m_QuestState == QuestState::Taken; };
    m_SlotList->Show<QuestListSlot>(Main::m_GameTableManager->m_QST.Where(isTaken));
}

void QuestListSlot::Describe(Schema<QuestListSlot>& schema) {
    schema.FIELD(m_OrderMasterSprite).FIELD(m_FloorNumLabel).FIELD(m_QuestNameLabel).FIELD(m_QuestExpLabel);
    schema.FIELD(m_RequiredItemUI).FIELD(m_RewardRunePieceCntLabel).FIELD(m_RewardEquipPieceCntLabel);
    schema.FIELD(m_RewardRubyRoot).FIELD(m_RewardRubyCnt).FIELD(m_GetRewardBtnRoot).FIELD(m_ProgressTxt);
    schema.HANDLER(ClickBtn);
}

void QuestListSlot::SetData(QuestTable* _QstTable) {
    m_pQST = _QstTable;
    const QuestTable& quest = *m_pQST;
    const LobbyNPCTable* giver = Main::m_GameTableManager->Find_LNP_Table(quest.NPCIndex);
    // A quest whose giver has no table row still fills its slot, but ClickBtn then opens nothing.
    m_OrderMasterSprite->SetSprite(giver ? giver->m_FaceFileName : "");
    m_FloorNumLabel->SetText(Format("F{0}", StartFloorShown(quest)));
    m_QuestNameLabel->SetText(quest.QuestTitle.Get());
    m_QuestExpLabel->SetText(quest.QuestText.Get());
    m_RequiredItemUI->Show(quest);

    m_GetRewardBtnRoot->SetActive(IsComplete(quest));
    m_ProgressTxt->SetText(IsComplete(quest) ? "" : ErrorList::GetErrorText(Text::QuestInProgress));

    m_RewardRunePieceCntLabel->SetText(Format("{0:N0}", quest.RewardRunePiece));
    m_RewardEquipPieceCntLabel->SetText(Format("{0:N0}", quest.RewardEquipPiece));
    m_RewardRubyCnt->SetText(ToText(quest.RewardRuby));
    m_RewardRubyRoot->SetActive(PaysJewels(quest));
}

void QuestListSlot::ClickBtn() {
    if (const LobbyNPCTable* giver = Main::m_GameTableManager->Find_LNP_Table(m_pQST->NPCIndex)) {
        Main::m_QuestInfoWindow->OpenForViewing(giver, m_pQST);
    }
}

void QuestWindow::Describe(Schema<QuestWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void QuestWindow::AddQuestCnt(int _iQuestIndex, int _AddCnt) {
    // Takes an achievement index, unlike the function of the same name in QuestListWindow, which
    // takes a QuestType.
    ACVWindow::AddACVCnt(_iQuestIndex, _AddCnt);
}

void QuestWindow::UpdateQuest(int _iQuestIndex, int _CurValue) {
    ACVWindow::UpdateACV(_iQuestIndex, _CurValue);
}

void QuestWindow::OpenWindow() {
    if (m_isVisible) return;
    m_SlotList->Fill(Main::m_GameTableManager->m_ACV.Size(), [](Node&, int) {});
    Main::m_JewelWindow->OpenWindow();
    ShowWindow(*this);
}

void QuestWindow::CloseWindow() {
    HideWindow(*this);
}
