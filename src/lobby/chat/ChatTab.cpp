/*
 * Fetches chat lines at intervals, adds them below those already shown, and sends what the player
 * types. The base class keeps the timer, the lines and the time of the newest one, while the two
 * tabs supply the requests and read the field that differs. A fetch asks with the newest time, its
 * reply reaches ReceiveLines, and that moves the time forward and redraws. A successful send only
 * starts another fetch.
 */
#include "lobby/chat/ChatTab.h"

#include "core/Game.h"
#include "lobby/chat/TypedText.h"

namespace {

constexpr int64_t HistorySeconds = 86400;
constexpr std::string_view NoSender = "-1";

}  // namespace

void ChatTab::Describe(Schema<ChatTab>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_ChatSlotList).FIELD(m_ChatInput).FIELD(m_Channel);
    schema.HANDLER(ClickSendMessageBtn).HANDLER(OnSummit);
}

void ChatTab::OpenWindow() {
    m_MainPanel->SetActive(true);
    m_isVisible = true;
    // With no time left the next Update polls, so a reopened tab does not sit out the rest of its
    // ten seconds.
    m_ChatUpdateLeftTime = 0;
    if (!std::exchange(m_FirstOpen, false)) return;
    // With a server time of 1000000 the first fetch asks from 913600 on. Later openings skip this
    // and carry on from the newest line received.
    m_LastMessageTime = SaturatingAdd(ToInt64(Main::m_ServerTime), -HistorySeconds);
    StartRoutine(RequestFetch());
}

void ChatTab::CloseWindow() {
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void ChatTab::Update() {
    if (!m_isVisible) return;
    m_ChatUpdateLeftTime -= Time::Delta();
    // A poll that falls due while the chat window is closed waits for it to open.
    if (m_ChatUpdateLeftTime >= 0 || !m_MainPanel->IsActiveInHierarchy()) return;
    // Wound up before the reply arrives, so a slow or failed fetch is not repeated on every frame.
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    StartRoutine(RequestFetch());
}

void ChatTab::ClickSendMessageBtn() {
    const std::string message = m_ChatInput->Text();
    // Refused text stays in the input, where the player can correct it.
    if (!MayPublish(message, Text::ForbiddenWordInChat)) return;
    m_LastMyChatMessage = message;
    StartRoutine(RequestSend(message));
    m_ChatInput->SetText("");
}

std::string ChatTab::ComposeLine(int caption, const std::string& message) {
    // The caption and the nickname become part of the message itself: "hi" from Fox is sent as the
    // caption followed by "[Fox] hi". That is why ClanChatLine needs to show nothing but the
    // message.
    return Format("{0}[{1}] {2}", ErrorList::GetErrorText(caption), Main::m_UserData->m_NickName, message);
}

Fields ChatTab::FetchFields() const {
    return {{"UserID", Main::m_UserData->m_ID}, {"LastMessageTime", m_LastMessageTime}, {"Channel", m_Channel}};
}

void ChatTab::ReceiveSent(std::string_view result) {
    // The player's own line comes back like any other.
    if (Succeeded(result)) StartRoutine(RequestFetch());
}

void ChatTab::ReceiveLines(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    m_ChatList.clear();
    for (const Record& record : ReadRecords(payload)) {
        ChatData line;
        // A record that cannot be read is left out by itself, without moving the newest time.
        // Field 0 is skipped here because ReadSource has taken it.
        if (!ReadSource(record, line) || !record.Read(Record::Skip, line.m_CreateTime, line.m_Message)) continue;
        // The maximum makes the order of the records irrelevant, and the time can never go back.
        m_LastMessageTime = std::max(m_LastMessageTime, line.m_CreateTime);
        m_ChatList.push_back(std::move(line));
    }
    // The records arrive newest first, but the rows run downwards from the oldest.
    std::ranges::reverse(m_ChatList);
    // Any good reply restarts the wait, so the fetch after a send also puts off the next poll.
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    UpdateWindow();
}

void ChatTab::UpdateWindow() {
    // This appends, so a second call for the same fetch would show its lines twice.
    m_ShownLines.insert(m_ShownLines.end(), m_ChatList.begin(), m_ChatList.end());
    const auto fill = [this](Node& row, int i) { row.Get<ClanChatLine>()->SetData(m_ShownLines[i]); };
    // Only new lines scroll the list down. An empty fetch leaves the player at the place they were
    // reading.
    m_ChatSlotList->Fill(static_cast<int>(m_ShownLines.size()), fill,
                         m_ChatList.empty() ? RowList::Scroll::Keep : RowList::Scroll::ToBottom);
}

void ChatTab::ClearList() {
    m_ChatSlotList->ClearList();
    m_ShownLines.clear();
    // The next OpenWindow then winds m_LastMessageTime back by a day, which fills the emptied list
    // again.
    m_FirstOpen = true;
}

Routine NormalChatting_Window::REQ_addnormalchat(std::string Message) {
    // The message is captured by value, since the parameter may be gone by the time the routine
    // builds its fields.
    return Request("addnormalchat", [this, Message] {
        return Fields{{"UserID", Main::m_UserData->m_ID},
                      {"Channel", m_Channel},
                      {"Message", ComposeLine(Text::WorldChat, Message)}};
    });
}

Routine NormalChatting_Window::REQ_getnormalchat() {
    return Request("getnormalchat", [this] { return FetchFields(); });
}

bool NormalChatting_Window::ReadSource(const Record& record, ChatData& line) const {
    return record.Read(line.m_UserID);
}

Routine ClanChatting_Window::REQ_addclanchat(std::string Message) {
    return Request("addclanchat", [Message] {
        return Fields{{"UserID", Main::m_UserData->m_ID},
                      {"ClanIndex", Main::m_UserData->m_MyClanIndex},
                      {"Message", ComposeLine(Text::ClanChat, Message)}};
    });
}

Routine ClanChatting_Window::REQ_getclanchat() {
    return Request("getclanchat", [this] {
        Fields fields = FetchFields();
        fields.emplace_back("ClanIndex", Main::m_UserData->m_MyClanIndex);
        return fields;
    });
}

// Only the clan index is filled in, so m_UserID stays as ChatData sets it up.
bool ClanChatting_Window::ReadSource(const Record& record, ChatData& line) const {
    return record.Read(line.m_ClanIndex);
}

void ClanChatLine::Describe(Schema<ClanChatLine>& schema) {
    schema.FIELD(m_MessageLabel).HANDLER(ClickBanBtn);
}

void ClanChatLine::SetData(const ChatData& line) {
    // A copy, because the tab's vector may move its lines when it grows.
    m_pClanChatData = line;
    m_MessageLabel->SetText(line.m_Message);
}

void ClanChatLine::ClickBanBtn() {
    if (m_pClanChatData.m_UserID == NoSender) return;
    // Stored before the question is put, as Ask is given only the line's text.
    Main::m_MessageBoxManager->m_BanChatUserID = m_pClanChatData.m_UserID;
    Ask(GameMessageType::BanChat, Text::AskBanChat, m_pClanChatData.m_Message);
}
