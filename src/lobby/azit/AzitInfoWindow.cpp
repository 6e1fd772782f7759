/*
 * Runs the detail window of a hideout for two kinds, clan and private; the shared course is in a
 * template, the requests and attacker rows are in the two derived windows. Opening clears the
 * window and asks the server for the hideout's state. The first record of the reply goes into the
 * hideout's table row, from which the window is drawn, and the other records become the list of
 * attackers. A registration asks for the state again, while an entry closes the map and this
 * window and moves the player to the hideout's area.
 */
#include "lobby/azit/AzitInfoWindow.h"

#include "core/Game.h"
#include "core/net/Refusal.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

Routine RequestAbout(std::string operation, const char* azitKey, int azit) {
    // The lambda captures by value, as the routine can run after this call has returned. That
    // copies only the pointer of azitKey, so callers must pass a string that lives on, such as a
    // literal.
    return Request(std::move(operation), [=] { return Fields{{"UserID", Main::m_UserData->m_ID}, {azitKey, azit}}; });
}

// Gives the row of the hideout that the record is about, or null.
template <class Kind>
const typename Kind::Row* ReadState(const Record& record) {
    auto* row = Kind::Rows().Find(record.Get<int>(0).value_or(-1));
    AzitSchedule schedule = Kind::Schedule();
    std::string_view enterDate;
    std::string_view endDate;
    int contenders = 0;
    // The row is tested first because Read is handed references to its members. Record::Skip
    // stands for the index that was already taken from position 0. The remaining order is that of
    // the record's fields.
    if (!row || !record.Read(Record::Skip, schedule.state, enterDate, endDate, row->*Kind::OwnerIndex,
                             row->*Kind::OwnerName, contenders, row->*Kind::PastOwnerName)) {
        return nullptr;
    }
    schedule.SetTimes(enterDate, endDate);
    // A count of 5 from the server thus becomes 4 attackers.
    row->*Kind::RegisteredCount = SaturatingAdd(contenders, -1);  // The server counts the defender too.
    return row;
}

}  // namespace

template <class Kind>
void AzitInfo<Kind>::Describe(Schema<AzitInfo>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).FIELD(m_SlectedAreaImage).FIELD(m_SlectedAreaImageAreaName);
    schema.FIELD(m_OwnerClanNameLabel).FIELD(m_RegClanCntLabel).FIELD(m_PastOwnerClanNameLabel);
    schema.FIELD(m_AzitStateLabel).FIELD(m_GetBoxCntLabel);
    schema.HANDLER(CloseWindow).HANDLER(ClickUpdateConquerState).HANDLER(ClickRegBtn).HANDLER(ClickAttackBtn);
}

template <class Kind>
void AzitInfo<Kind>::OpenWindow(const typename Kind::Row& _pAZT) {
    if (m_isVisible) return;
    // Set before the calls below, since ClearWindow and the request both read it. Only the address
    // is kept, so the row must outlive its use here and must not be a temporary.
    m_pCurAZT = &_pAZT;
    ShowWindow(*this);
    ClearWindow();
    ClickUpdateConquerState();
}

template <class Kind>
void AzitInfo<Kind>::CloseWindow() {
    HideWindow(*this);
}

template <class Kind>
void AzitInfo<Kind>::ClickUpdateConquerState() {
    // Started directly and not through Send, so a refresh goes out even while a registration or an
    // entry is waiting, and a refresh under way does not block those two.
    if (m_pCurAZT) StartRoutine(RequestDetail(m_pCurAZT->m_Index));
}

template <class Kind>
void AzitInfo<Kind>::ReadDetail(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    const std::vector<Record> records = ReadRecords(payload);
    // A payload without records gives null too, and the window then stays as it is.
    const typename Kind::Row* row = records.empty() ? nullptr : ReadState<Kind>(records.front());
    // The reply to a hideout that was closed before it came keeps to that hideout's row, and leaves the challengers of
    // the one that is shown now alone.
    if (!row || row != m_pCurAZT) return;
    UpdateWindow();
    // A row was found, so there is at least one record and the subspan is in range. With the
    // hideout's record alone, the list of attackers is empty.
    UpdateList(std::span(records).subspan(1));
}

template <class Kind>
void AzitInfo<Kind>::ReadRegistration(std::string_view result) {
    if (!Succeeded(
            result,
            {{"2", Text::AzitRegistrationClosed}, {"3", Text::AzitAlreadyRegistered}, {"4", Text::AzitNotNow}})) {
        return;
    }
    // The number and the list of attackers are fetched again rather than adjusted here, so they
    // also take in others who have registered meanwhile.
    ClickUpdateConquerState();
    // The map under this window marks the hideout registered for.
    Kind::Map().Refresh();
    ShowNotice(Text::AzitRegistered);
}

// The player goes to the hideout that the reply names, whichever was asked for.
template <class Kind>
void AzitInfo<Kind>::ReadEntry(std::string_view result, std::string_view payload) {
    if (!Succeeded(result, {{"2", Text::AzitGatesNotOpen},
                            {"3", Text::AzitNotRegistered},
                            {"4", Text::AzitRegisteredElsewhere},
                            {"5", Text::AzitBattleOver},
                            {"6", Text::AzitNotNow},
                            {"7", Text::AzitNotAMember},
                            {"10", Text::AzitUnchallenged}})) {
        return;
    }
    int azit = 0;
    for (const Record& record : ReadRecords(payload)) {
        const std::optional<int> named = record.Get<int>(0);
        // Only an index that has a row is taken, and with several of them the last one counts.
        if (named && Kind::Rows().Find(*named)) azit = *named;
    }
    Main::m_UserData->m_isGhostMode = 0;
    Kind::Map().CloseWindow();
    CloseWindow();
    // The areas of a kind follow one another from FirstArea, so hideout 3 lies at FirstArea + 3.
    Main::m_LobbyCharManager->SetLobbyStage(Kind::FirstArea + azit);
}

template <class Kind>
void AzitInfo<Kind>::Send(Routine request) {
    // Both buttons share the flag, so an entry is also dropped while a registration waits, and the
    // other way round. A dropped request is not queued for later.
    if (!m_isSending) StartRoutine(Awaiting(&m_isSending, std::move(request)));
}

// Nothing of the hideout that was shown before may stay while this one's state is on its way.
template <class Kind>
void AzitInfo<Kind>::ClearWindow() {
    m_SlotList->ClearList();
    // The picture comes from the local table and can be shown at once; the labels stay blank until
    // UpdateWindow has the reply.
    m_SlectedAreaImage->SetSprite(m_pCurAZT->m_SpriteFileName);
    for (Label* label : {m_SlectedAreaImageAreaName, m_RegClanCntLabel, m_AzitStateLabel, m_GetBoxCntLabel}) {
        label->SetText("");
    }
    ShowAzitOwner(*m_OwnerClanNameLabel, "");
    ShowAzitOwner(*m_PastOwnerClanNameLabel, "");
}

template <class Kind>
void AzitInfo<Kind>::UpdateWindow() {
    const auto& row = *m_pCurAZT;
    // This text is used only outside the registration phase: a hideout without an owner is
    // contested, one with an owner is defended.
    const int battleText = row.*Kind::OwnerIndex == AzitColumns::NoOwner ? Text::AzitContested : Text::AzitDefended;
    const bool isAtPeace = Kind::Schedule().state == AzitBattleState::Registration;
    m_AzitStateLabel->SetText(ErrorList::Message(isAtPeace ? Text::AzitAtPeace : battleText));
    m_SlectedAreaImageAreaName->SetText(row.m_Name.Get());
    ShowAzitOwner(*m_OwnerClanNameLabel, row.*Kind::OwnerName);
    ShowAzitOwner(*m_PastOwnerClanNameLabel, row.*Kind::PastOwnerName);
    m_RegClanCntLabel->SetText(ToText(row.*Kind::RegisteredCount));
    m_GetBoxCntLabel->SetText(Format("{0:N0}", row.m_RewardMedal));
}

// The template's methods are defined in this file, so both kinds must be instantiated here for
// other files to link against them. A further kind needs its own line.
template class AzitInfo<ClanAzit>;
template class AzitInfo<PrivateAzit>;

void AzitInfoWindow::ClickRegBtn() {
    // Registering is for the clan's master, while ClickAttackBtn lets any member enter. Both are
    // checked before sending, so a press that can't succeed costs no request.
    if (!IsClanMaster()) return ShowNotice(Text::ClanMasterOnly);
    Send(REQ_regazitattack(m_pCurAZT->m_Index, Main::m_UserData->m_MyClanIndex));
}

void AzitInfoWindow::ClickAttackBtn() {
    const int clan = Main::m_UserData->m_MyClanIndex;
    if (clan == NoClan) return ShowNotice(Text::NotInClan);
    Send(REQ_startazit(m_pCurAZT->m_Index, clan));
}

Routine AzitInfoWindow::REQ_getazitinfo(int _AzitIndex) {
    return RequestAbout("getazitinfo", "AzitIndex", _AzitIndex);
}

Routine AzitInfoWindow::REQ_regazitattack(int _AttackAzitIndex, int _ClanIndex) {
    return Request("regazitattack", [=] {
        // The two indices are fixed when the button is pressed; the user's ID and the clan's code
        // are read when the lambda builds the fields.
        return Fields{{"UserID", Main::m_UserData->m_ID},
                      {"AttackAzitIndex", _AttackAzitIndex},
                      {"ClanIndex", _ClanIndex},
                      {"ClanSecurityCode", Main::m_UserData->m_MyClanData.m_ClanSecurityCode}};
    });
}

Routine AzitInfoWindow::REQ_startazit(int _AttackAzitIndex, int _ClanIndex) {
    return Request("startazit", [=] {
        return Fields{
            {"UserID", Main::m_UserData->m_ID}, {"AttackAzitIndex", _AttackAzitIndex}, {"ClanIndex", _ClanIndex}};
    });
}

void AzitInfoWindow::UpdateList(std::span<const Record> records) {
    std::vector<ClanData> clans;
    for (const Record& record : records) {
        // A new object for each record keeps values from a partly read one out of the next. A
        // record that can't be read in full is left out, and the others are still listed.
        ClanData clan;
        if (record.Read(clan.m_ClanIndex, clan.m_ClanName, clan.m_MasterUserNickName, clan.m_ClanLevel,
                        clan.m_ClanPoint, clan.m_MemberCnt, clan.m_CurRegAzitAttackMemberCnt)) {
            clans.push_back(std::move(clan));
        }
    }
    m_SlotList->Show<AzitBattleRegClanListSlot>(std::move(clans));
}

Routine PrivateAzitInfoWindow::REQ_getprivateazitinfo(int _PrivateAzitIndex) {
    return RequestAbout("getprivateazitinfo", "PrivateAzitIndex", _PrivateAzitIndex);
}

Routine PrivateAzitInfoWindow::REQ_regprivateazitattack(int _AttackPrivateAzitIndex) {
    // The private requests carry only the player and the hideout and differ just in operation and
    // key, so all three go through RequestAbout.
    return RequestAbout("regprivateazitattack", "AttackPrivateAzitIndex", _AttackPrivateAzitIndex);
}

Routine PrivateAzitInfoWindow::REQ_startprivateazit(int _AttackPrivateAzitIndex) {
    return RequestAbout("startprivateazit", "AttackPrivateAzitIndex", _AttackPrivateAzitIndex);
}

void PrivateAzitInfoWindow::UpdateList(std::span<const Record> records) {
    std::vector<FriendData> players;
    for (const Record& record : records) {
        FriendData player;
        // The attack is read as a float and stored through ToInt, hence the local variable.
        float attack = 0;
        if (!record.Read(player.m_ID, player.m_UserName, player.m_ClanName, attack)) continue;
        player.m_MaxATK = ToInt(attack);
        players.push_back(std::move(player));
    }
    m_SlotList->Show<PrivateAzitBattleRegUserListSlot>(std::move(players));
}

void AzitBattleRegClanListSlot::Describe(Schema<AzitBattleRegClanListSlot>& schema) {
    schema.FIELD(m_ClanLevel).FIELD(m_ClanNameLabel).FIELD(m_ClanMasterNickName).FIELD(m_ClanMemberCntLabel);
}

void AzitBattleRegClanListSlot::SetData(const ClanData& _pClanData) {
    m_ClanLevel->SetText(Format("Lv.{0}", _pClanData.m_ClanLevel));
    m_ClanNameLabel->SetText(_pClanData.m_ClanName);
    m_ClanMasterNickName->SetText(_pClanData.m_MasterUserNickName);
    m_ClanMemberCntLabel->SetText(
        Format("{0} / {1}", _pClanData.m_CurRegAzitAttackMemberCnt, ClanCapacity(_pClanData)));
}

void PrivateAzitBattleRegUserListSlot::Describe(Schema<PrivateAzitBattleRegUserListSlot>& schema) {
    schema.FIELD(m_UserNameLabel).FIELD(m_AttackStrLabel);
}

void PrivateAzitBattleRegUserListSlot::SetData(const FriendData& _UserData) {
    m_UserNameLabel->SetText(_UserData.m_UserName);
    m_AttackStrLabel->SetText(ToText(_UserData.m_MaxATK));
}
