/*
 * Shows a townsperson with or without a quest, and moves the quest on to Taken and Claimed.
 * OpenWindow stores both pointers, UpdateWindow draws from them and the click handlers act on
 * them, so the townsperson must not be null, while the quest may be. ShowQuest decides which quest
 * button is offered, and the take and claim handlers rely on that choice. A claim marks the quest
 * first, then pays the user and reports the same amounts to the achievement counters.
 */
#include "core/progress/QuestInfoWindow.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "modes/shop/BlackMarketWindow.h"

namespace {

// No value means that the townsperson offers no service, which hides the special button. Each type
// named here needs its case in ClickSpecialBtn too.
std::optional<int> ServiceNameOf(const LobbyNPCTable& townsperson) {
    switch (townsperson.m_NPCType) {
        case NPCType::BlackMarket: return Text::BlackMarket;
        case NPCType::Achievements: return Text::Achievements;
        case NPCType::StageRanking: return Text::StageRanking;
        default: return std::nullopt;
    }
}

}  // namespace

bool IsComplete(const QuestTable& quest) {
    // A needed count of 0 is complete from the start, as 0 >= 0.
    return quest.m_CurQuestValue >= quest.m_NeedItems.m_Cnt;
}

bool PaysJewels(const QuestTable& quest) {
    // A negative RewardRuby means no jewels; 0 still counts as paying and is shown as 0.
    return quest.RewardRuby >= 0;
}

void RequiredItemUI::Describe(Schema<RequiredItemUI>& schema) {
    schema.FIELD(m_ItemSprite).OPTIONAL_FIELD(m_ItemNameLabel).FIELD(m_ItemCnt);
}

void RequiredItemUI::Show(const QuestTable& quest) {
    // The item table is searched only for a collecting quest, where m_Index is an item; in other
    // quests it can be a boss or a stage.
    const bool collects = quest.QuestType == QuestType::GETITEM;
    const QuestItemTable* item =
        collects ? Main::m_GameTableManager->Find_QIT_Table(quest.m_NeedItems.m_Index) : nullptr;
    SetActive(item != nullptr);
    m_ItemCnt->SetText(Format("{0}/{1}", quest.m_CurQuestValue, quest.m_NeedItems.m_Cnt));
    if (!item) return;
    m_ItemSprite->SetSprite(item->ItemSpriteFileName);
    if (m_ItemNameLabel) m_ItemNameLabel->SetText(item->ItemName.Get());
}

void QuestInfoWindow::Describe(Schema<QuestInfoWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_NPCFace).FIELD(m_NPCNameLabel).FIELD(m_SpecialBtnObj).FIELD(m_SpecialBtnLabel);
    schema.FIELD(m_NoneQuestRoot).FIELD(m_NoneQuestTalkLabel);
    schema.FIELD(m_QuestRoot).FIELD(m_LvLabel).FIELD(m_QuestNameLabel).FIELD(m_QuestTextLabel).FIELD(m_QuestNeedItemUI);
    schema.FIELD(m_RewardRunePieceCntLabel).FIELD(m_RewardEquipPieceCntLabel).FIELD(m_RewardRubyRoot);
    schema.FIELD(m_RewardRubyCntLabel).FIELD(m_GetQuestBtnRoot).FIELD(m_GetQuestRewardBtnRoot);
    schema.HANDLER(CloseWindow).HANDLER(ClickGetQuestBtn).HANDLER(ClickGetQuestRewardBtn).HANDLER(ClickSpecialBtn);
}

void QuestInfoWindow::OpenWindow(const LobbyNPCTable* _pLNP, QuestTable* _pQST) {
    if (m_isVisible) return;
    m_pLNP = _pLNP;
    m_pQST = _pQST;
    UpdateWindow();
    ShowWindow(*this);
}

void QuestInfoWindow::OpenForViewing(const LobbyNPCTable* _pLNP, QuestTable* _pQST) {
    OpenWindow(_pLNP, _pQST);
    // Comes after OpenWindow, since drawing the window sets these same buttons and could show them
    // again.
    for (Node* button : {m_GetQuestBtnRoot, m_GetQuestRewardBtnRoot, m_SpecialBtnObj}) button->SetActive(false);
}

void QuestInfoWindow::CloseWindow() {
    HideWindow(*this);
}

void QuestInfoWindow::UpdateWindow() {
    m_NPCNameLabel->SetText(m_pLNP->m_Name.Get());
    PlaceModel(*m_NPCFace, m_pLNP->m_illustFileName);

    const std::optional<int> service = ServiceNameOf(*m_pLNP);
    m_SpecialBtnObj->SetActive(service.has_value());
    if (service) m_SpecialBtnLabel->SetText(ErrorList::GetErrorText(*service));

    m_QuestRoot->SetActive(m_pQST != nullptr);
    m_NoneQuestRoot->SetActive(m_pQST == nullptr);
    m_NoneQuestTalkLabel->SetText(m_pLNP->m_Talk.Get());
    if (m_pQST) ShowQuest(*m_pQST);
}

void QuestInfoWindow::ShowQuest(const QuestTable& quest) {
    m_LvLabel->SetText(Format("F.{0}", quest.QuestStartFloor));
    m_QuestNameLabel->SetText(quest.QuestText.Get());
    m_QuestTextLabel->SetText("[000000]" + (IsComplete(quest) ? quest.CompleteText : quest.RequestText).Get());
    m_QuestNeedItemUI->Show(quest);

    m_RewardRunePieceCntLabel->SetText(Format("{0:N0}", quest.RewardRunePiece));
    m_RewardEquipPieceCntLabel->SetText(Format("{0:N0}", quest.RewardEquipPiece));
    m_RewardRubyCntLabel->SetText(ToText(quest.RewardRuby));
    m_RewardRubyRoot->SetActive(PaysJewels(quest));

    // At most one of the two buttons shows. With 3 of 5, an untaken quest offers the first and a
    // taken one neither; with 5 of 5, either offers the reward until it is claimed.
    m_GetQuestBtnRoot->SetActive(quest.m_QuestState == QuestState::NotTaken && !IsComplete(quest));
    m_GetQuestRewardBtnRoot->SetActive(quest.m_QuestState != QuestState::Claimed && IsComplete(quest));
}

void QuestInfoWindow::ClickGetQuestBtn() {
    m_pQST->m_QuestState = QuestState::Taken;
    CloseWindow();
}

void QuestInfoWindow::ClickGetQuestRewardBtn() {
    QuestTable& quest = *m_pQST;
    quest.m_QuestState = QuestState::Claimed;

    UserData& user = *Main::m_UserData;
    // Without this test, a negative RewardRuby would lower the achievement counter.
    if (PaysJewels(quest)) {
        user.AddJewel(quest.RewardRuby);
        ACVWindow::AddACVCnt(Achievement::JewelsFromQuests, quest.RewardRuby);
    }
    user.AddRunePoint(quest.RewardRunePiece);
    ACVWindow::AddACVCnt(Achievement::RunePointsFromQuests, quest.RewardRunePiece);
    user.AddWeaponPoint(quest.RewardEquipPiece);
    ACVWindow::AddACVCnt(Achievement::WeaponPointsFromQuests, quest.RewardEquipPiece);
    CloseWindow();
}

void QuestInfoWindow::ClickSpecialBtn() {
    CloseWindow();
    // CloseWindow does not clear m_pLNP, so it can still be read here.
    switch (m_pLNP->m_NPCType) {
        case NPCType::BlackMarket: return Main::m_BlackMarketWindow->OpenWindow();
        case NPCType::Achievements: return Main::m_ACVWindow->OpenWindow();
        case NPCType::StageRanking: return Main::m_StageRankingWindow->OpenWindow();
    }
}
