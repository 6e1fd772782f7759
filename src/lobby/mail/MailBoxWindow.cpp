/*
 * Lists the player's mail and claims its rewards. Opening the window requests the list, and a
 * claim sends the unique indexes of the chosen mails to the server. Nothing is granted at the
 * press: the reply names the mails, and RemoveMail then pays each one and drops it. m_Claimed
 * carries the mails across that gap, so a reward can be paid even if m_MailList has changed in the
 * meantime.
 */
#include "lobby/mail/MailBoxWindow.h"

#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/mail/MailKinds.h"

void MailBoxWindow::Describe(Schema<MailBoxWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_AllGetBtn).HANDLER(CloseWindow).HANDLER(ClickAllGet);
}

void MailBoxWindow::OpenWindow() {
    // Without this check, a repeated call would fetch the list again while the window is open.
    if (m_isVisible) return;
    ShowWindow(*this);
    StartRoutine(Main::m_PHPServerLayer->REQ_GetMailList());
}

void MailBoxWindow::CloseWindow() {
    HideWindow(*this);
}

void MailBoxWindow::UpdateWindow() {
    m_SlotList->Show<MailBoxListSlot>(m_MailList);
    // An empty mailbox has nothing to claim.
    m_AllGetBtn->SetEnabled(!m_MailList.empty());
    Main::m_LobbyWindow->UpdateMailCnt();
}

// A claim runs on this object, which stays active: the server removes the mail even if the window closes meanwhile.
void MailBoxWindow::ClickGetRewardBtn(const MailBoxData& mail) {
    if (IsClaimable(mail)) Claim(ToText(mail.m_UniqueIndex));
}

void MailBoxWindow::ClickAllGet() {
    if (m_MailList.empty()) return;
    std::string indexes;
    for (const MailBoxData& mail : m_MailList) {
        // Plain mail is left out. With claimable mails 7 and 9 and a plain mail 8, the text
        // becomes "7,9".
        if (IsClaimable(mail)) indexes += (indexes.empty() ? "" : ",") + ToText(mail.m_UniqueIndex);
    }
    Claim(std::move(indexes));
}

void MailBoxWindow::Claim(std::string uniqueIndexes) {
    for (const std::string_view piece : Split(uniqueIndexes, ',')) {
        const std::optional<int> index = Parse<int>(piece);
        // A mail that is already waiting for a reply is not stored twice, so one erase in
        // RemoveMail is enough to forget it.
        if (!index || std::ranges::find(m_Claimed, *index, &MailBoxData::m_UniqueIndex) != m_Claimed.end()) continue;
        const auto mail = std::ranges::find(m_MailList, *index, &MailBoxData::m_UniqueIndex);
        if (mail != m_MailList.end()) m_Claimed.push_back(*mail);
    }
    StartRoutine(REQ_GetMailBoxReward(std::move(uniqueIndexes)));
}

Routine MailBoxWindow::REQ_GetMailBoxReward(std::string MailUniqueIndexArray) {
    return Request("getmailboxreward", [=] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"MailUniqueIndexArray", MailUniqueIndexArray}};
    });
}

void MailBoxWindow::RES_GetMailBoxReward(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : ReadRecords(payload)) {
        std::string_view claimed;
        if (!record.Read(Record::Skip, claimed)) continue;
        RemoveMail(claimed);
        UpdateWindow();
    }
}

void MailBoxWindow::RemoveMail(std::string_view uniqueIndexes) {
    for (const std::string_view piece : Split(uniqueIndexes, ',')) {
        const std::optional<int> index = Parse<int>(piece);
        if (!index) continue;
        const auto claimed = std::ranges::find(m_Claimed, *index, &MailBoxData::m_UniqueIndex);
        const auto listed = std::ranges::find(m_MailList, *index, &MailBoxData::m_UniqueIndex);
        // A mail found in neither list has been paid already or was never known here. This is what
        // stops an index repeated in a reply from paying twice.
        if (claimed == m_Claimed.end() && listed == m_MailList.end()) continue;
        // The grant must come before the erasing, because both iterators point into the vectors
        // that are about to change.
        GrantMailReward(listed != m_MailList.end() ? *listed : *claimed);
        if (claimed != m_Claimed.end()) m_Claimed.erase(claimed);
        if (listed != m_MailList.end()) m_MailList.erase(listed);
    }
    Main::m_LobbyWindow->UpdateMailCnt();
    Main::m_UserData->SaveData();
}

void MailBoxListSlot::Describe(Schema<MailBoxListSlot>& schema) {
    schema.FIELD(m_MessageLabel).FIELD(m_SendTimeLabel).FIELD(m_RewardTypeSprite).FIELD(m_RewardCntLabel);
    schema.FIELD(m_GetRewardBtn).HANDLER(ClickGetRewardBtn);
}

void MailBoxListSlot::SetData(const MailBoxData& mail) {
    // The slot keeps its own copy, so a later press does not depend on an element of m_MailList
    // that may have been erased or moved.
    m_pMailBoxData = mail;
    m_MessageLabel->SetText(MailTitle(mail));
    m_RewardTypeSprite->SetSprite(MailIcon(mail));
    m_SendTimeLabel->SetText(mail.m_SendTime);
    m_RewardCntLabel->SetText(Format("{0:N0}", mail.m_Value));
    m_GetRewardBtn->SetEnabled(IsClaimable(mail));
}

void MailBoxListSlot::ClickGetRewardBtn() {
    Main::m_MailBoxWindow->ClickGetRewardBtn(m_pMailBoxData);
}
