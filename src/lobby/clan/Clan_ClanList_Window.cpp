/*
 * Lists the clans a player can apply to and sends the applications. Replies to the plain list and
 * to a search take the same path: the payload is read, clans that have been away too long are
 * dropped, the rest replace m_ClanList and the rows are drawn anew. A row keeps its own clan and
 * starts the application through the tab, whose reply handler then draws the list again.
 */
#include "lobby/clan/Clan_ClanList_Window.h"

#include "core/Game.h"
#include "core/net/Refusal.h"
#include "lobby/clan/ClanRules.h"

namespace {

// Counts as an answer, not a failure: it empties the list instead of leaving the old one in view.
constexpr std::string_view NoClansFound = "-2";

// Nobody would answer an application to a clan whose master stays away.
bool IsActive(const ClanData& clan) {
    // The limit itself still passes: an absence of 86400 is kept, one of 86401 is dropped.
    constexpr int longestAbsence = 86400;
    return ToInt(Main::m_ServerTime - clan.m_iLastConnectTime) <= longestAbsence;
}

std::vector<ClanData> ReadActiveClans(std::string_view payload) {
    std::vector<ClanData> clans;
    for (const Record& record : ReadRecords(payload)) {
        ClanData clan;
        // The arguments stand in the order of the payload's columns, so they can't be rearranged
        // freely. A record that can't be read is left out without spoiling the others.
        const bool isRead =
            record.Read(clan.m_ClanIndex, clan.m_ClanName, clan.m_ClanCreateDay, clan.m_ClanLevel, clan.m_ClanPoint,
                        clan.m_MemberCnt, clan.m_iLastConnectTime, clan.m_MasterUserNickName, clan.m_HaveAzitIndex);
        if (isRead && IsActive(clan)) clans.push_back(std::move(clan));
    }
    return clans;
}

}  // namespace

void Clan_ClanList_Window::Describe(Schema<Clan_ClanList_Window>& schema) {
    schema.Include<ClanTab>().FIELD(m_SlotList).FIELD(m_SearchClanNameInput).HANDLER(ClickSearchClanBtn);
}

// The clans of the last list stay in view until the server answers, and stay when it fails. They are drawn again, as
// the player may have joined or left a clan since, which shows or hides their join buttons.
void Clan_ClanList_Window::Fetch() {
    UpdateWindow();
    StartRoutine(REQ_getclanlist());
}

void Clan_ClanList_Window::UpdateWindow() {
    // The rows are filled from a copy, so the indexes stay within the size given here even if
    // m_ClanList is replaced meanwhile.
    m_SlotList->Fill(static_cast<int>(m_ClanList.size()),
                     [clans = m_ClanList](Node& row, int i) { row.Get<ClanListSlot>()->SetData(clans[i], i); });
}

void Clan_ClanList_Window::ClickSearchClanBtn() {
    const std::string name = m_SearchClanNameInput->Text();
    if (!name.empty()) StartRoutine(REQ_searchclanlist(name));
}

Routine Clan_ClanList_Window::REQ_getclanlist() {
    return Request("getclanlist", [] { return Fields{{"UserID", Main::m_UserData->m_ID}}; });
}

Routine Clan_ClanList_Window::REQ_searchclanlist(std::string ClanName) {
    return Request("searchclanlist", [=] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"ClanName", ClanName}};
    });
}

Routine Clan_ClanList_Window::REQ_addwantclanmember(int WantClanIndex) {
    return Request("addwantclanmember", [=] {
        return Fields{{"UserID", Main::m_UserData->m_ID}, {"WantClanIndex", WantClanIndex}};
    });
}

void Clan_ClanList_Window::RES_getclanlist(std::string_view result, std::string_view payload) {
    // NoClansFound is tested first, so Succeeded doesn't get to treat it as a refusal.
    if (result != NoClansFound && !Succeeded(result)) return;
    m_ClanList = ReadActiveClans(result == NoClansFound ? "" : payload);
    UpdateWindow();
}

void Clan_ClanList_Window::RES_addwantclanmember(std::string_view result, std::string_view payload) {
    if (!Succeeded(result, {{"12", Text::ThatClanIsFull}, {"13", Text::ClanJoinAlreadyRequested}})) return;
    for (const Record& record : DistinctRecords(payload)) {
        ShowNotice(Text::ClanJoinRequested, record.Get<std::string_view>(0).value_or(""));
    }
    UpdateWindow();
}

void ClanListSlot::Describe(Schema<ClanListSlot>& schema) {
    schema.FIELD(m_RankingLabel).FIELD(m_ClanNameLabel).FIELD(m_ClanLevel).FIELD(m_HaveCastleNameLabel);
    schema.FIELD(m_MemberCntLabel).FIELD(m_ClanMasterNameLabel).FIELD(m_ClanCreateDayLevel).FIELD(m_JoinBtnRoot);
    schema.HANDLER(ClickRegClan);
}

// The number shown is the place in the filtered list, not a rank from the server: if the second
// clan sent was dropped as inactive, the third sent has position 1 and shows 2.
void ClanListSlot::SetData(const ClanData& clan, int position) {
    const AzitTable* azit = Main::m_GameTableManager->Find_AZT_Table(clan.m_HaveAzitIndex);
    const std::string lastSeen = CommonFuctions::GetLastConnectTimeString(clan.m_iLastConnectTime);
    m_pClanData = clan;
    m_RankingLabel->SetText(ToText(position + 1));
    m_ClanNameLabel->SetText(clan.m_ClanName);
    m_ClanLevel->SetText(Format("Lv.{0}", clan.m_ClanLevel));
    m_HaveCastleNameLabel->SetText(azit ? Format("L{0}", azit->m_Name.Get()) : "");
    m_MemberCntLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, ClanCapacity(clan)));
    m_ClanMasterNameLabel->SetText(Format("{0} ({1})", clan.m_MasterUserNickName, lastSeen));
    m_ClanCreateDayLevel->SetText(clan.m_ClanCreateDay);
    m_JoinBtnRoot->SetActive(Main::m_UserData->m_MyClanIndex == NoClan);
}

// The application runs on the tab, and the row ignores presses until its reply has been handled.
void ClanListSlot::ClickRegClan() {
    Clan_ClanList_Window& window = *Main::m_Clan_ClanList_Window;
    // The flag belongs to the row, so other clans can still be applied to while this reply is
    // awaited.
    if (!m_isApplying) {
        window.StartRoutine(Awaiting(&m_isApplying, window.REQ_addwantclanmember(m_pClanData.m_ClanIndex)));
    }
}
