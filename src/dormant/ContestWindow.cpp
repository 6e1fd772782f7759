/*
 * Shows contest entries page by page and takes a vote on each page. PreOpenWindow is the way in:
 * it empties the list and requests the entries, and the reply fills the list and calls OpenWindow.
 * A vote sends its request and turns the page at once, and turning past the last page closes the
 * window. m_ContestList and m_iPage carry the state between these steps.
 */
#include "dormant/ContestWindow.h"

#include "core/Game.h"
#include "core/NumberList.h"
#include "dormant/Wiring.h"

namespace {

// This screen is older than the live text that now has the number.
constexpr int NoEntries = 106;

}  // namespace

void ContestSlot::Describe(Schema<ContestSlot>& schema) {
    schema.FIELD(m_UserNameLabel);
    ListIdleHandler(schema, "ClickVote");
}

void ContestSlot::SetData(const DeckInfo& entry) {
    m_UserNameLabel->SetText(entry.m_UserName);
}

void ContestWindow::Describe(Schema<ContestWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_ContestCntLabel).OPTIONAL_FIELD(m_ContestSlotList);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
}

void ContestWindow::InitGUI() {
    Wire(m_MainPanel, 1600);
    Wire(m_ContestCntLabel, 1601);
    // The slots have consecutive numbers, so slot 2 is wired to 1612.
    for (int i = 0; i < EntriesPerPage; ++i) Wire(m_ContestSlotList[i], 1610 + i);
}

void ContestWindow::PreOpenWindow() {
    // The reply appends to the list, so without this a second opening would show the old entries
    // again.
    m_ContestList.clear();
    StartRoutine(REQ_getcontestcostume());
}

void ContestWindow::OpenWindow() {
    if (m_isVisible) return;
    if (m_ContestList.empty()) return ShowNotice(NoEntries);
    ShowWindow(*this);
    UpdateContestList(m_iPage = 0);
}

void ContestWindow::CloseWindow() {
    HideWindow(*this);
}

void ContestWindow::UpdateContestList(int page) {
    const int count = static_cast<int>(m_ContestList.size());
    // Rounds up, so a partly filled page counts: if a page held 4, 9 entries would give (9 + 3) /
    // 4 = 3 pages.
    const int pages = (count + EntriesPerPage - 1) / EntriesPerPage;
    m_ContestCntLabel->SetText(ErrorList::Message(Text::ContestPage, page, pages));
    // Pages count from 0, so page == pages is the step past the last one. An empty list has 0
    // pages and closes here too.
    if (page < 0 || page >= pages) return CloseWindow();

    int position = page * EntriesPerPage;
    for (ContestSlot* slot : m_ContestSlotList) {
        slot->SetActive(position < count);
        // The position stops at count, so this slot and the ones after it stay hidden.
        if (position >= count) continue;
        slot->GetNode().SetName(ToText(position));
        slot->SetData(m_ContestList[position++]);
    }
}

void ContestWindow::ClickVote(const DeckInfo& entry) {
    // Starts the request before the page turns, because UpdateContestList may close the window.
    StartRoutine(REQ_contestvote(entry.m_id));
    UpdateContestList(++m_iPage);
}

Routine ContestWindow::REQ_getcontestcostume() {
    return PlayerRequest("getcontestcostume");
}

Routine ContestWindow::REQ_contestvote(int voteid) {
    return PlayerRequest("contestvote", [voteid] { return Fields{{"voteid", voteid}}; });
}

void ContestWindow::RES_getcontestcostume(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        DeckInfo entry;
        std::string_view costume;
        // An unreadable record ends the reply before OpenWindow, so the window does not open on a
        // partial list.
        if (!record.Read(entry.m_id, entry.m_UserName, costume) || !DotSplit(entry.m_CostumeIndex, costume)) return;
        m_ContestList.push_back(std::move(entry));
    }
    // Also called when the reply has no records, and then OpenWindow shows the notice instead.
    OpenWindow();
}

// The page has turned already, so only a refusal shows.
void ContestWindow::RES_contestvote(std::string_view result, std::string_view) {
    Succeeded(result);
}
