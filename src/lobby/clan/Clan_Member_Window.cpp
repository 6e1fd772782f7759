/*
 * Lists the clan's members and lets the master remove them. Opening the tab clears the list and
 * requests the members, who are put in through AddMemberInfo and drawn by UpdateWindow. A removal
 * starts with a question on the row, and the member leaves the list only when the server's reply
 * names them.
 */
#include "lobby/clan/Clan_Member_Window.h"

#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "lobby/clan/ClanRules.h"

void Clan_Member_Window::Describe(Schema<Clan_Member_Window>& schema) {
    schema.Include<ClanTab>().FIELD(m_SlotList);
}

void Clan_Member_Window::Fetch() {
    // AddMemberInfo only adds or replaces, so without this a player who has left the clan would
    // stay listed.
    m_MemberList.Clear();
    m_SlotList->ClearList();
    StartRoutine(Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::ClanMember));
}

void Clan_Member_Window::UpdateWindow() {
    const std::vector<FriendData>& members = m_MemberList.Users();
    m_SlotList->Fill(static_cast<int>(members.size()),
                     [members](Node& row, int i) { row.Get<ClanMemberListSlot>()->SetData(members[i], i); });
}

Routine Clan_Member_Window::REQ_removeclanmember(std::string RemoveMemberID) {
    // The flag is tied to the request itself, so it covers a removal whoever starts the routine;
    // the row's button only asks the question.
    return Awaiting(&m_isRemoving, Request("removeclanmember", [=] {
        return MasterFields({{"RemoveMemberID", RemoveMemberID}});
    }));
}

void Clan_Member_Window::RES_removeclanmember(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    for (const Record& record : DistinctRecords(payload)) {
        m_MemberList.Remove(record.Get<std::string>(0).value_or(""));
        ShowNotice(Text::MemberRemoved);
    }
    UpdateWindow();
}

void ClanMemberListSlot::Describe(Schema<ClanMemberListSlot>& schema) {
    schema.FIELD(m_RankingLabel).FIELD(m_MemberNameLabel).FIELD(m_MemberAzitBattlePointLabel);
    schema.FIELD(m_MemberAzitBattleCntLabel).FIELD(m_ClanJoinDayLabel).FIELD(m_BattleRatingLabel);
    schema.FIELD(m_LastConnectDayLabel).FIELD(OutMemberBtn).HANDLER(ClickOutMemberBtn);
}

void ClanMemberListSlot::SetData(const FriendData& member, int position) {
    const UserData& user = *Main::m_UserData;
    // Points count only if they come from the battle the clan is registered for now: a member who
    // last entered battle 7 shows 0 once the clan is registered for battle 8. The number of
    // entries below is shown regardless.
    const bool isInThisBattle =
        member.m_LastEnterAzitBattleUniqueIndex == user.m_MyClanData.m_CurRegAzitBattleUniqueIndex;
    m_pFriendData = member;
    m_RankingLabel->SetText(ToText(position + 1));
    m_MemberNameLabel->SetText(member.m_UserName);
    m_MemberAzitBattlePointLabel->SetText(Format("{0:N0}", isInThisBattle ? member.m_AzitBattleAttackPoint : 0));
    m_MemberAzitBattleCntLabel->SetText(Format("{0:N0}", member.m_AzitBattleEnterCnt));
    m_ClanJoinDayLabel->SetText(member.m_ClanJoinDay);
    m_LastConnectDayLabel->SetText(CommonFuctions::GetLastConnectTimeString(member.m_iLastConnectTime));
    m_BattleRatingLabel->SetText(BattleRatingText(member));
    // Only the master sees the button, and not on the master's own row.
    OutMemberBtn->SetActive(IsClanMaster() && member.m_UserID != user.m_ID);
}

// Not asked again while the answer to the last question is on its way.
void ClanMemberListSlot::ClickOutMemberBtn() {
    if (Main::m_Clan_Member_Window->IsRemoving()) return;
    // The question shows the name, but a removal is requested by id, so the id is left with the
    // message box manager as well.
    Ask(GameMessageType::DeleteMember, Text::AskRemoveMember, m_pFriendData.m_UserName);
    Main::m_MessageBoxManager->m_OutMemberUserID = m_pFriendData.m_UserID;
}
