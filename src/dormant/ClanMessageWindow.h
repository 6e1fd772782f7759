/*
 * Holds what the window needs between opening and reply: the addressee given to OpenWindow is the
 * one that a later click writes to.
 */
#pragma once

#include "core/record/SharedRecords.h"
#include "engine/Engine.h"

// Sends another player a message, with or without a gift of jewels.
class ClanMessageWindow : public Behaviour {
public:
    static void Describe(Schema<ClanMessageWindow>& schema);

    void InitGUI();
    void OpenWindow(const FriendData& addressee);
    void CloseWindow();
    void ClickSendBtn();

    static Routine REQ_sendmail(std::string userId, std::string message, int jewels);
    void RES_sendmail(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    bool m_InitGUI = false;
    // A copy, despite its prefix, so the caller's record may change or go while the window is
    // open.
    FriendData m_pFriendData;

    Label* m_FriendNickNameLabel = nullptr;
    TextInput* m_MessageInput = nullptr;
    TextInput* m_RubyCntInput = nullptr;
};
