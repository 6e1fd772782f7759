/*
 * Wires a window to its numbered widgets, shows and hides it, and rebuilds its rows on opening and
 * after a deletion that succeeds. InitGUI has to run before OpenWindow, because UpdateDeckList
 * goes through m_SlotList without a check.
 */
#include "dormant/DeckListWindow.h"

#include "core/Game.h"
#include "dormant/DeckInfo.h"
#include "dormant/Wiring.h"

void DeckListWindow::Describe(Schema<DeckListWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_DeckCntLabel).OPTIONAL_FIELD(m_SlotList);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void DeckListWindow::InitGUI() {
    // A panel that is already found marks the wiring as done, so a repeated call binds nothing
    // again.
    if (m_MainPanel) return;
    Wire(m_MainPanel, 1300);
    Wire(m_DeckCntLabel, 1301);
    Wire(m_SlotList, 1306);
    IDManager::SetButtonEvent(1302, *this, "CloseWindow");
}

void DeckListWindow::OpenWindow() {
    if (m_isVisible) return;
    UpdateDeckList();
    ShowWindow(*this);
}

void DeckListWindow::CloseWindow() {
    HideWindow(*this);
}

void DeckListWindow::UpdateDeckList() {
    m_SlotList->Show<DeckListSlot>(std::vector<DeckInfo>());
}

Routine DeckListWindow::REQ_deletecostume(int costume) {
    return PlayerRequest("deletecostume", [costume] { return Fields{{"DeleteCostumeIndex", costume}}; });
}

void DeckListWindow::RES_deletecostume(std::string_view result, std::string_view payload) {
    // Success alone is not enough: a reply without records leaves the rows as they are.
    if (Succeeded(result) && !ReadRecords(payload).empty()) UpdateDeckList();
}

void DeckListSlot::Describe(Schema<DeckListSlot>& schema) {
    schema.FIELD(m_IndexLabel);
}

void DeckListSlot::SetData(const DeckInfo& costume) {
    m_IndexLabel->SetText(ToText(costume.m_id));
}
