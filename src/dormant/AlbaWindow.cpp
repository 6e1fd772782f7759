/*
 * Runs the job list and the popup of a single job, and handles the replies to starting and ending
 * a job. InitGUI has to come first, since opening the list fills m_SlotList without a null check.
 * A start reply only refreshes the list, while an end reply announces the reward and closes the
 * list window. The popup takes no part in the requests: it is wired, shown and hidden.
 */
#include "dormant/AlbaWindow.h"

#include "core/Game.h"
#include "dormant/Wiring.h"

namespace {

// This screen is older than the live text that now has the number.
constexpr int JobGaveItem = 119;
// Stands in a reply's item field when the job paid no item.
constexpr int NoItem = -1;

}  // namespace

void AlbaWindow::Describe(Schema<AlbaWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_SlotList).OPTIONAL_FIELD(m_AlbaCntLabel);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void AlbaWindow::InitGUI() {
    // A panel that is set already ends the call, so the other fields and the button keep their
    // wiring.
    if (m_MainPanel) return;
    Wire(m_MainPanel, 1900);
    Wire(m_SlotList, 1906);
    Wire(m_AlbaCntLabel, 1908);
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
    // The job number is captured by value, so the fields can be built after this call has
    // returned.
    return PlayerRequest("startalba", [job] { return Fields{{"AlbaIndex", job}}; });
}

Routine AlbaWindow::REQ_endalba() {
    return PlayerRequest("endalba");
}

void AlbaWindow::RES_startalba(std::string_view result, std::string_view payload) {
    // A success without records leaves the list as it is.
    if (Succeeded(result) && !ReadRecords(payload).empty()) UpdateItemList();
}

void AlbaWindow::RES_endalba(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        const std::optional<int> amount = record.Get<int>(4);
        const std::optional<int> item = record.Get<int>(5);
        // A record that lacks either number ends the whole reply: the records before it have been
        // announced, those after it are not read.
        if (!amount || !item) return;

        // With amount 30 and item 7 both notices appear, the item's first. With item -1 only the
        // reward of 30 is shown.
        if (*item != NoItem) ShowNotice(JobGaveItem);
        CloseWindow();
        ShowNotice(Text::JobReward, *amount);
    }
}

void AlbaPopUpWindow::Describe(Schema<AlbaPopUpWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_AlbaAniImageRoot).OPTIONAL_FIELD(m_BoyImageSprite);
    schema.OPTIONAL_FIELD(m_BoyLovePointSlider).OPTIONAL_FIELD(m_BoyNameLabel).OPTIONAL_FIELD(m_AlbaTimeLabel);
    schema.OPTIONAL_FIELD(m_RewardJewelLabel).OPTIONAL_FIELD(m_BoyTalkLabel).OPTIONAL_FIELD(m_EndAlbaBtnObj);
    schema.OPTIONAL_FIELD(m_AlbaLeftTimeLabel).OPTIONAL_FIELD(m_RewardJewelLabel2);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
    // The class has no method of this name. InitGUI gives button 2110 the same string, so change
    // the two together.
    ListIdleHandler(schema, "ClickEndAlbaBtn");
}

void AlbaPopUpWindow::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 2100);
    Wire(m_AlbaAniImageRoot, 2102);
    Wire(m_BoyImageSprite, 2103);
    Wire(m_BoyLovePointSlider, 2104);
    Wire(m_BoyNameLabel, 2105);
    Wire(m_AlbaTimeLabel, 2106);
    Wire(m_RewardJewelLabel, 2107);
    Wire(m_BoyTalkLabel, 2108);
    // Number 2110 is used twice: here for the node, and below for its click.
    Wire(m_EndAlbaBtnObj, 2110);
    Wire(m_AlbaLeftTimeLabel, 2111);
    Wire(m_RewardJewelLabel2, 2112);
    IDManager::SetButtonEvent(2101, *this, "CloseWindow");
    IDManager::SetButtonEvent(2110, *this, "ClickEndAlbaBtn");
}

void AlbaPopUpWindow::OpenWindow() {
    ShowWindow(*this);
}

void AlbaPopUpWindow::CloseWindow() {
    HideWindow(*this);
}
