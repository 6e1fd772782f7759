/*
 * Declares the tab that lists clans and the row that shows one of them. The tab owns the list and
 * talks to the server, while each row holds a copy of its clan and asks the tab to send the
 * application.
 */
#pragma once

#include <vector>

#include "core/record/SharedRecords.h"
#include "lobby/clan/ClanTab.h"

class RowList;

// The clans that the server offers or a search finds, to apply to.
class Clan_ClanList_Window : public ClanTab {
public:
    static void Describe(Schema<Clan_ClanList_Window>& schema);

    void UpdateWindow();
    void ClickSearchClanBtn();

    Routine REQ_getclanlist();
    Routine REQ_searchclanlist(std::string ClanName);
    Routine REQ_addwantclanmember(int WantClanIndex);
    void RES_getclanlist(std::string_view result, std::string_view payload);
    // A search reply has the same form as the plain list and replaces it.
    void RES_searchclanlist(std::string_view result, std::string_view payload) { RES_getclanlist(result, payload); }
    void RES_addwantclanmember(std::string_view result, std::string_view payload);

private:
    void Fetch() override;

    // Holds what the last list or search reply left after filtering, in the server's order.
    std::vector<ClanData> m_ClanList;

    RowList* m_SlotList = nullptr;
    TextInput* m_SearchClanNameInput = nullptr;
};

class ClanListSlot : public Behaviour {
public:
    static void Describe(Schema<ClanListSlot>& schema);

    void SetData(const ClanData& clan, int position);
    void ClickRegClan();

private:
    ClanData m_pClanData;
    bool m_isApplying = false;  // Until the reply to the last press.

    Label* m_RankingLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanLevel = nullptr;
    Label* m_HaveCastleNameLabel = nullptr;
    Label* m_MemberCntLabel = nullptr;
    Label* m_ClanMasterNameLabel = nullptr;
    Label* m_ClanCreateDayLevel = nullptr;
    Node* m_JoinBtnRoot = nullptr;
};
