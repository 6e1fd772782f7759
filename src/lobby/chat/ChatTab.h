#pragma once

#include <string>
#include <vector>

#include "core/net/Request.h"
#include "core/record/SharedRecords.h"
#include "engine/Engine.h"

class Record;
class RowList;

// One tab of the chat window. It polls the server for new lines while it can be seen, and sends the player's own.
class ChatTab : public Behaviour {
public:
    static void Describe(Schema<ChatTab>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickSendMessageBtn();
    void OnSummit() { ClickSendMessageBtn(); }

    // Adds the lines of the last fetch below those that are shown.
    void UpdateWindow();
    // Forgets the lines shown, so that the next opening fetches the last day's afresh.
    void ClearList();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    std::string m_LastMyChatMessage;  // The next lobby report takes the world tab's, for the bubble.

protected:
    virtual Routine RequestSend(std::string message) = 0;
    virtual Routine RequestFetch() = 0;
    // Field 0 of a fetched record, in which the tabs differ.
    virtual bool ReadSource(const Record& record, ChatData& line) const = 0;

    static std::string ComposeLine(int caption, const std::string& message);
    Fields FetchFields() const;
    void ReceiveSent(std::string_view result);
    void ReceiveLines(std::string_view result, std::string_view payload);

    int m_Channel = 0;

private:
    static constexpr float m_ChatUpdateTime = 10;

    void Update() override;

    std::vector<ChatData> m_ChatList;  // The last fetch, oldest first.
    std::vector<ChatData> m_ShownLines;
    int64_t m_LastMessageTime = 0;
    float m_ChatUpdateLeftTime = m_ChatUpdateTime;
    bool m_FirstOpen = true;

    RowList* m_ChatSlotList = nullptr;
    TextInput* m_ChatInput = nullptr;
};

// What all players share.
class NormalChatting_Window : public ChatTab {
public:
    Routine REQ_addnormalchat(std::string Message);
    Routine REQ_getnormalchat();
    void RES_addnormalchat(std::string_view result, std::string_view) { ReceiveSent(result); }
    void RES_getnormalchat(std::string_view result, std::string_view payload) { ReceiveLines(result, payload); }

private:
    Routine RequestSend(std::string message) override { return REQ_addnormalchat(std::move(message)); }
    Routine RequestFetch() override { return REQ_getnormalchat(); }
    bool ReadSource(const Record& record, ChatData& line) const override;
};

// What the members of the player's clan share.
class ClanChatting_Window : public ChatTab {
public:
    Routine REQ_addclanchat(std::string Message);
    Routine REQ_getclanchat();
    void RES_addclanchat(std::string_view result, std::string_view) { ReceiveSent(result); }
    void RES_getclanchat(std::string_view result, std::string_view payload) { ReceiveLines(result, payload); }

private:
    Routine RequestSend(std::string message) override { return REQ_addclanchat(std::move(message)); }
    Routine RequestFetch() override { return REQ_getclanchat(); }
    bool ReadSource(const Record& record, ChatData& line) const override;
};

// One line, of either tab.
class ClanChatLine : public Behaviour {
public:
    static void Describe(Schema<ClanChatLine>& schema);

    void SetData(const ChatData& line);
    void ClickBanBtn();

private:
    ChatData m_pClanChatData;

    Label* m_MessageLabel = nullptr;
};
