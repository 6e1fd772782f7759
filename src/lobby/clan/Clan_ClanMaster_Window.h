#pragma once

#include "lobby/clan/ClanTab.h"
#include "lobby/clan/UserList.h"

class RowList;

// The players who have asked to join, for the master to accept or turn down.
class Clan_ClanMaster_Window : public ClanTab {
public:
    static void Describe(Schema<Clan_ClanMaster_Window>& schema);

    void AddWantJoinUserInfo(const FriendData& applicant) { m_WantJoinUserList.Add(applicant); }
    void UpdateWindow();
    void ClickRemoveAll();

    Routine REQ_addclanmember(std::string AddMemberID);
    Routine REQ_removewantclanmember(std::string RemoveWantMemberID);
    Routine REQ_removewantclanmemberall();
    void RES_addclanmember(std::string_view result, std::string_view payload);
    void RES_removewantclanmember(std::string_view result, std::string_view payload);
    void RES_removewantclanmemberall(std::string_view result, std::string_view payload);

private:
    void Fetch() override;

    UserList m_WantJoinUserList;
    bool m_isRejectingAll = false;  // Until the reply to the last press.

    RowList* m_SlotList = nullptr;
};

class ClanWantMemberListSlot : public Behaviour {
public:
    static void Describe(Schema<ClanWantMemberListSlot>& schema);

    void SetData(const FriendData& applicant);
    void ClickJoinOK();
    void ClickJoinNo();

private:
    FriendData m_pFriendData;
    bool m_isAnswering = false;  // Until the reply to the last press of either button.

    Label* m_ClanNameLabel = nullptr;
    Label* m_WantMemberNameLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
};
