/*
 * Ties the townspeople in the field to their table rows and quests. Init hands each slot its row,
 * and the slot then looks up its quest every half second to switch the mark overhead. A click
 * looks it up once more, so the quest window opens on the present state rather than on one up to
 * half a second old.
 */
#include "lobby/field/LobbyNPCManager.h"

#include "core/Game.h"
#include "core/progress/QuestInfoWindow.h"
#include "engine/base/Countdown.h"

namespace {

constexpr float QuestCheckPeriod = 0.5f;

// A quest to hand in goes before one to take.
QuestTable* QuestOf(int npc) {
    Table<QuestTable>& quests = Main::m_GameTableManager->m_QST;
    // A quest that is taken but not complete matches neither search, so it lights no mark by
    // itself.
    QuestTable* finished = quests.FindIf([&](const QuestTable& quest) {
        return quest.NPCIndex == npc && quest.m_QuestState == QuestState::Taken && IsComplete(quest);
    });
    if (finished) return finished;
    return quests.FindIf([&](const QuestTable& quest) {
        return quest.NPCIndex == npc && quest.m_QuestState == QuestState::NotTaken &&
               Main::m_UserData->m_CurStageIndex >= quest.QuestStartFloor;
    });
}

}  // namespace

void LobbyNPCSlot::Describe(Schema<LobbyNPCSlot>& schema) {
    schema.FIELD(m_ModelingRoot).FIELD(m_NickNameLabel).FIELD(m_QuestMarkObj).HANDLER(ClickNPC);
}

void LobbyNPCSlot::SetData(const LobbyNPCTable& row) {
    m_pLNP = &row;
    m_NickNameLabel->SetText(row.m_Name.Get());
    PlaceModel(*m_ModelingRoot, row.m_ModelingFileName);
}

void LobbyNPCSlot::Update() {
    if (m_pLNP && Elapses(m_fUpdateTime, QuestCheckPeriod)) UpdateQuest();
}

void LobbyNPCSlot::UpdateQuest() {
    m_pCurQuest = QuestOf(m_pLNP->m_Index);
    m_QuestMarkObj->SetActive(m_pCurQuest != nullptr);
}

void LobbyNPCSlot::ClickNPC() {
    // A slot that found no row in Init still has a null m_pLNP, which UpdateQuest would
    // dereference.
    if (!m_pLNP) return;
    UpdateQuest();
    Main::m_QuestInfoWindow->OpenWindow(m_pLNP, m_pCurQuest);
}

void LobbyNPCManager::Describe(Schema<LobbyNPCManager>& schema) {
    schema.FIELD(m_SlotList);
}

void LobbyNPCManager::Init() {
    for (int i = 0; i < std::ssize(m_SlotList); ++i) {
        if (const LobbyNPCTable* row = Main::m_GameTableManager->Find_LNP_Table(i)) m_SlotList[i]->SetData(*row);
    }
}
