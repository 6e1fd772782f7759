/*
 * Draws a map of hideouts from the game tables and refreshes those tables from the server. Opening
 * starts a request, whose reply goes through ReadMap into the schedule, the player's registration
 * and the owners' rows, and then UpdateWindow hands each row found to its icon. A click runs the
 * other way, from the icon through the map to the info window. The templates take every difference
 * between clan and private hideouts from Kind.
 */
#include "lobby/azit/AzitMapWindow.h"

#include "core/Game.h"
#include "lobby/azit/AzitInfoWindow.h"

namespace {

// The balloons say the same in every language.
constexpr std::string_view RegisteredWord = "등록됨";
constexpr std::string_view FightingWord = "전투중";

template <class Kind>
void ReadSchedule(const Record& record) {
    // These are references, so the Read below puts the state and the battle straight into the map
    // window. The dates and the registration go to locals first, and are passed on only when the
    // whole record could be read.
    AzitSchedule schedule = Kind::Schedule();
    std::string_view enterDate;
    std::string_view endDate;
    AzitRegistration own;
    if (!record.Read(schedule.state, schedule.battle, enterDate, endDate, own.battle, own.azit)) return;
    schedule.SetTimes(enterDate, endDate);
    Kind::SetRegistration(own);
}

template <class Kind>
void ReadOwner(const Record& record) {
    int position = 0;
    int ownerIndex = 0;
    std::string_view ownerName;
    if (!record.Read(position, ownerIndex, ownerName)) return;
    // The position is the row's key in the table, the same one that UpdateWindow counts through.
    // An owner for an unknown position is ignored.
    if (auto* row = Kind::Rows().Find(position)) {
        row->*Kind::OwnerIndex = ownerIndex;
        row->*Kind::OwnerName = ownerName;
    }
}

}  // namespace

void ShowAzitOwner(Label& label, std::string_view name) {
    label.SetText(name);
    for (const auto& placeholder : label.GetNode().Children()) placeholder->SetActive(name.empty());
}

template <class Kind>
void AzitMapIcon<Kind>::Describe(Schema<AzitMapIcon>& schema) {
    schema.FIELD(m_NameLabel).FIELD(m_OwnerClanNameLabel).OPTIONAL_FIELD(m_OwnerText);
    schema.FIELD(m_BallonTipRoot).FIELD(m_ClanStateLabel).HANDLER(ClickBtn);
}

template <class Kind>
void AzitMapIcon<Kind>::SetData(const typename Kind::Row& _pAZT) {
    m_pAZT = &_pAZT;
    UpdateWindow();
}

template <class Kind>
void AzitMapIcon<Kind>::ClickBtn() {
    Kind::Map().SetMapFocus(*this);
}

template <class Kind>
void AzitMapIcon<Kind>::UpdateWindow() {
    if (m_OwnerText) m_OwnerText->SetText(ErrorList::Message(Text::AzitOwner));
    m_NameLabel->SetText(m_pAZT->m_Name.Get());
    ShowAzitOwner(*m_OwnerClanNameLabel, m_pAZT->*Kind::OwnerName);
    UpdateBalloon();
}

// It marks the hideout that the player is registered for, except when that has an owner during the battle.
template <class Kind>
void AzitMapIcon<Kind>::UpdateBalloon() {
    const AzitSchedule schedule = Kind::Schedule();
    // Both numbers must match. A registration of battle 7 and hideout 2 marks only hideout 2, and
    // once the schedule moves on to battle 8 it marks nothing.
    const bool isRegistered = Kind::Registration() == AzitRegistration{schedule.battle, m_pAZT->m_Index};
    const bool isBattle = schedule.state == AzitBattleState::Battle;
    const bool isHeld = m_pAZT->*Kind::OwnerIndex != AzitColumns::NoOwner;
    m_BallonTipRoot->SetActive(isRegistered && !(isBattle && isHeld));
    // In any other state the label keeps the text it had.
    if (isBattle) m_ClanStateLabel->SetText(FightingWord);
    if (schedule.state == AzitBattleState::Registration) m_ClanStateLabel->SetText(RegisteredWord);
}

template <class Kind>
void AzitMap<Kind>::Describe(Schema<AzitMap>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_AzitMapIcons).HANDLER(ClickCloseBtn);
}

template <class Kind>
void AzitMap<Kind>::OpenWindow() {
    ShowWindow(*this);
    StartRoutine(RequestMap());
    // Draws what the tables hold already, so the map is not blank while the reply is on its way.
    UpdateWindow();
}

template <class Kind>
void AzitMap<Kind>::CloseWindow() {
    HideWindow(*this);
}

template <class Kind>
void AzitMap<Kind>::SetMapFocus(const AzitMapIcon<Kind>& _AzitIcon) {
    // An icon has no row until its first SetData, and a click before that does nothing.
    if (_AzitIcon.m_pAZT) Kind::Info().OpenWindow(*_AzitIcon.m_pAZT);
}

template <class Kind>
void AzitMap<Kind>::ReadMap(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    const std::vector<Record> records = ReadRecords(payload);
    if (records.empty()) return;
    ReadSchedule<Kind>(records.front());
    // The first record is the schedule and the rest are owners, one each. Starting at the second
    // is valid only because an empty reply has returned above.
    std::for_each(records.begin() + 1, records.end(), ReadOwner<Kind>);
    UpdateWindow();
}

template <class Kind>
void AzitMap<Kind>::UpdateWindow() {
    for (int position = 0; position < AzitCount; ++position) {
        // Without a row the icon keeps what it showed before.
        if (const auto* row = Kind::Rows().Find(position)) m_AzitMapIcons[position]->SetData(*row);
    }
}

// The members are defined in this source file, so other sources can link to them only through
// these instantiations. A further kind would need its own two lines here.
template class AzitMapIcon<ClanAzit>;
template class AzitMapIcon<PrivateAzit>;
template class AzitMap<ClanAzit>;
template class AzitMap<PrivateAzit>;
