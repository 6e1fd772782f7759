/*
 * Shows the applicants to the clan and sends the master's answers. Opening the list empties it and
 * requests the applicants, who are put in through AddWantJoinUserInfo. Accepting or rejecting
 * changes nothing locally until the server confirms it; the reply handlers then take the players
 * out of the list and redraw it.
 */
#include "lobby/clan/Clan_ClanMaster_Window.h"

#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "core/net/Refusal.h"
#include "lobby/clan/ClanRules.h"

void Clan_ClanMaster_Window::Describe(Schema<Clan_ClanMaster_Window>& schema) {
    schema.Include<ClanTab>().FIELD(m_SlotList).HANDLER(ClickRemoveAll);
}

void Clan_ClanMaster_Window::Fetch() {
    // A reply without applicants redraws nothing, so the list says from the start that it is empty.
    m_WantJoinUserList.Clear();
    UpdateWindow();
    StartRoutine(Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::ClanWantJoinUser));
}

void Clan_ClanMaster_Window::UpdateWindow() {
    m_SlotList->Show<ClanWantMemberListSlot>(m_WantJoinUserList.Users());
}

void Clan_ClanMaster_Window::ClickRemoveAll() {
    if (!m_isRejectingAll) StartRoutine(Awaiting(&m_isRejectingAll, REQ_removewantclanmemberall()));
}

Routine Clan_ClanMaster_Window::REQ_addclanmember(std::string AddMemberID) {
    return Request("addclanmember", [=] { return MasterFields({{"AddMemberID", AddMemberID}}); });
}

Routine Clan_ClanMaster_Window::REQ_removewantclanmember(std::string RemoveWantMemberID) {
    return Request("removewantclanmember", [=] { return MasterFields({{"RemoveWantMemberID", RemoveWantMemberID}}); });
}

Routine Clan_ClanMaster_Window::REQ_removewantclanmemberall() {
    return Request("removewantclanmemberall", [] { return MasterFields(); });
}

void Clan_ClanMaster_Window::RES_addclanmember(std::string_view result, std::string_view payload) {
    // When the clan is full the applicant stays in the list and can be accepted later.
    if (!Succeeded(result, {{"12", Text::ClanFull}})) return;
    for (const Record& record : DistinctRecords(payload)) {
        const std::string userId = record.Get<std::string>(0).value_or("");
        m_WantJoinUserList.Remove(userId);
        // The accepted player is requested once more, now as a member, since the entry just
        // removed was only that of an applicant.
        StartRoutine(Main::m_PHPServerLayer->REQ_OtherUserInfo(userId, FriendType::ClanMember));
        ShowNotice(Text::ApplicantAccepted);
    }
    UpdateWindow();
}

void Clan_ClanMaster_Window::RES_removewantclanmember(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    // No notice here, unlike an acceptance. An id that is repeated or no longer listed does no
    // harm, as Remove erases whatever matches and may match nothing.
    for (const Record& record : ReadRecords(payload))
        m_WantJoinUserList.Remove(record.Get<std::string>(0).value_or(""));
    UpdateWindow();
}

void Clan_ClanMaster_Window::RES_removewantclanmemberall(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    // The record's content is not used, only its presence: a success without records leaves the
    // applicants listed and shows no notice.
    for ([[maybe_unused]] const Record& record : DistinctRecords(payload)) {
        m_WantJoinUserList.Clear();
        ShowNotice(Text::ApplicantsRejected);
    }
    UpdateWindow();
}

void ClanWantMemberListSlot::Describe(Schema<ClanWantMemberListSlot>& schema) {
    schema.FIELD(m_ClanNameLabel).FIELD(m_WantMemberNameLabel).FIELD(m_BattleRatingLabel);
    schema.HANDLER(ClickJoinOK).HANDLER(ClickJoinNo);
}

void ClanWantMemberListSlot::SetData(const FriendData& applicant) {
    // The buttons take the user id from this copy, so they don't depend on the list staying as it
    // was when the row was drawn.
    m_pFriendData = applicant;
    m_ClanNameLabel->SetText(applicant.m_ClanName);
    m_WantMemberNameLabel->SetText(applicant.m_UserName);
    m_BattleRatingLabel->SetText(BattleRatingText(applicant));
}

// The answer runs on the tab, and the row ignores presses until its reply has been handled.
void ClanWantMemberListSlot::ClickJoinOK() {
    Clan_ClanMaster_Window& window = *Main::m_Clan_ClanMaster_Window;
    // Both buttons share one flag, so an applicant can't be accepted and rejected at the same
    // time.
    if (!m_isAnswering) window.StartRoutine(Awaiting(&m_isAnswering, window.REQ_addclanmember(m_pFriendData.m_UserID)));
}

void ClanWantMemberListSlot::ClickJoinNo() {
    Clan_ClanMaster_Window& window = *Main::m_Clan_ClanMaster_Window;
    if (!m_isAnswering) {
        window.StartRoutine(Awaiting(&m_isAnswering, window.REQ_removewantclanmember(m_pFriendData.m_UserID)));
    }
}
