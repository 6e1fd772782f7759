#pragma once

#include <vector>

#include "core/record/SharedRecords.h"
#include "engine/Engine.h"

class RowList;

// The mail that the server holds for the player. A reward is granted once the server confirms the claim.
class MailBoxWindow : public Behaviour {
public:
    static void Describe(Schema<MailBoxWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    void ClickGetRewardBtn(const MailBoxData& mail);
    void ClickAllGet();

    // Both take unique indexes between commas.
    Routine REQ_GetMailBoxReward(std::string MailUniqueIndexArray);
    void RemoveMail(std::string_view uniqueIndexes);
    void RES_GetMailBoxReward(std::string_view result, std::string_view payload);

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    std::vector<MailBoxData> m_MailList;

private:
    void Claim(std::string uniqueIndexes);

    RowList* m_SlotList = nullptr;
    Button* m_AllGetBtn = nullptr;
    // What the claims on their way asked for, since the list may be fetched again before their replies come.
    std::vector<MailBoxData> m_Claimed;
};

class MailBoxListSlot : public Behaviour {
public:
    static void Describe(Schema<MailBoxListSlot>& schema);

    void SetData(const MailBoxData& mail);
    void ClickGetRewardBtn();

private:
    MailBoxData m_pMailBoxData;

    Label* m_MessageLabel = nullptr;
    Label* m_SendTimeLabel = nullptr;
    Sprite* m_RewardTypeSprite = nullptr;
    Label* m_RewardCntLabel = nullptr;
    Button* m_GetRewardBtn = nullptr;  // Greyed on plain mail, which holds nothing to claim.
};
