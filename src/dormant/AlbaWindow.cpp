#include "dormant/AlbaWindow.h"

#include "core/Game.h"
#include "dormant/Wiring.h"

namespace {

// This screen is older than the live text that now has the number.
constexpr int JobGaveItem = 119;
constexpr int NoItem = -1;

}  // namespace

void AlbaWindow::Describe(Schema<AlbaWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void AlbaWindow::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 1900);
    Wire(m_SlotList, 1906);
    IDManager::SetButtonEvent(1901, *this, "CloseWindow");
}

void AlbaWindow::OpenWindow() {
    if (m_isVisible) return;
    ShowWindow(*this);
    UpdateItemList();
}

void AlbaWindow::CloseWindow() {
    HideWindow(*this);
}

void AlbaWindow::UpdateItemList() {
    m_SlotList->Fill(0, nullptr);
}

Routine AlbaWindow::REQ_startalba(int job) {
    return PlayerRequest("startalba", [job] { return Fields{{"AlbaIndex", job}}; });
}

Routine AlbaWindow::REQ_endalba() {
    return PlayerRequest("endalba");
}

void AlbaWindow::RES_startalba(std::string_view result, std::string_view payload) {
    if (Succeeded(result) && !ReadRecords(payload).empty()) UpdateItemList();
}

void AlbaWindow::RES_endalba(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        const std::optional<int> amount = record.Get<int>(4);
        const std::optional<int> item = record.Get<int>(5);
        if (!amount || !item) return;

        if (*item != NoItem) ShowNotice(JobGaveItem);
        CloseWindow();
        ShowNotice(Text::JobReward, *amount);
    }
}

void AlbaPopUpWindow::Describe(Schema<AlbaPopUpWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void AlbaPopUpWindow::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 2100);
    IDManager::SetButtonEvent(2101, *this, "CloseWindow");
}

void AlbaPopUpWindow::OpenWindow() {
    ShowWindow(*this);
}

void AlbaPopUpWindow::CloseWindow() {
    HideWindow(*this);
}
