/*
 * Declares the member tab and its row. The tab owns the member list and the state of a running
 * removal; a row shows one member and consults the tab before it asks to remove them.
 */
#pragma once

#include "lobby/clan/ClanTab.h"
#include "lobby/clan/UserList.h"

class RowList;

// The clan's members. The master can remove the others here.
class Clan_Member_Window : public ClanTab {
public:
    static void Describe(Schema<Clan_Member_Window>& schema);

    // Doesn't redraw: UpdateWindow has to follow for the member to appear.
    void AddMemberInfo(const FriendData& member) { m_MemberList.Add(member); }
    void UpdateWindow();
    // From the answer to a removal's question until its reply.
    bool IsRemoving() const { return m_isRemoving; }

    Routine REQ_removeclanmember(std::string RemoveMemberID);
    void RES_removeclanmember(std::string_view result, std::string_view payload);

private:
    void Fetch() override;

    // Its order sets the numbers in the rows, so a member who is added again moves to the last
    // number.
    UserList m_MemberList;
    // One flag for the whole tab, so a pending removal blocks the button on every row.
    bool m_isRemoving = false;

    RowList* m_SlotList = nullptr;
};

class ClanMemberListSlot : public Behaviour {
public:
    static void Describe(Schema<ClanMemberListSlot>& schema);

    void SetData(const FriendData& member, int position);
    void ClickOutMemberBtn();

private:
    FriendData m_pFriendData;

    Label* m_RankingLabel = nullptr;
    Label* m_MemberNameLabel = nullptr;
    Label* m_MemberAzitBattlePointLabel = nullptr;
    Label* m_MemberAzitBattleCntLabel = nullptr;
    Label* m_ClanJoinDayLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_LastConnectDayLabel = nullptr;
    Node* OutMemberBtn = nullptr;
};
