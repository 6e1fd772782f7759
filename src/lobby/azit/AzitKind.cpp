/*
 * Ties the two kinds of hideout, the clans' and the single players', to the global tables, windows
 * and user data, so that templates written over a kind can serve both. A schedule is a bundle of
 * references into the map window's own fields, so a write through it changes the window at once. A
 * registration is a copy instead, and has to be handed back through SetRegistration.
 */
#include "lobby/azit/AzitKind.h"

#include "core/Game.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/clan/ClanRules.h"

void AzitSchedule::SetTimes(int enter, int end) {
    constexpr int EntrySeconds = 300;
    enterTime = enter;
    // An enter time of 1000 gives a start of 1300. Close to the largest int the sum stops at the
    // limit rather than wrapping round to a negative time.
    startTime = SaturatingAdd(enter, EntrySeconds);
    endTime = end;
}

void AzitSchedule::SetTimes(std::string_view enterDate, std::string_view endDate) {
    const std::optional<int> enter = CommonFuctions::strToTime(enterDate);
    const std::optional<int> end = CommonFuctions::strToTime(endDate);
    if (enter && end) SetTimes(*enter, *end);
}

Table<AzitTable>& ClanAzit::Rows() {
    return Main::m_GameTableManager->m_AZT;
}

AzitMapWindow& ClanAzit::Map() {
    return *Main::m_AzitMapWindow;
}

AzitInfoWindow& ClanAzit::Info() {
    return *Main::m_AzitInfoWindow;
}

AzitSchedule ClanAzit::Schedule() {
    AzitMapWindow& map = Map();
    // The references bind in the order that AzitSchedule declares them. All five are ints, so a
    // swapped pair would still compile.
    return {map.m_AzitBattleState, map.m_AzitBattleUniqueIndex, map.m_NextAzitBattleEnterTime,
            map.m_NextAzitBattleStartTime, map.m_NextAzitBattleEndTime};
}

AzitRegistration ClanAzit::Registration() {
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    return {clan.m_CurRegAzitBattleUniqueIndex, clan.m_CurRegAttackAzitIndex};
}

void ClanAzit::SetRegistration(AzitRegistration registration) {
    // Outside a clan the pair is dropped, so a map reply cannot leave a registration in the clan's
    // record.
    if (Main::m_UserData->m_MyClanIndex == NoClan) return;
    Main::m_UserData->m_MyClanData.m_CurRegAzitBattleUniqueIndex = registration.battle;
    Main::m_UserData->m_MyClanData.m_CurRegAttackAzitIndex = registration.azit;
}

Fields ClanAzit::Contender() {
    // A clan's contender is named by user and clan index together, a private one by the user
    // alone.
    return MemberFields();
}

Table<PrivateAzitTable>& PrivateAzit::Rows() {
    return Main::m_GameTableManager->m_PAZT;
}

PrivateAzitMapWindow& PrivateAzit::Map() {
    return *Main::m_PrivateAzitMapWindow;
}

PrivateAzitInfoWindow& PrivateAzit::Info() {
    return *Main::m_PrivateAzitInfoWindow;
}

AzitSchedule PrivateAzit::Schedule() {
    PrivateAzitMapWindow& map = Map();
    return {map.m_PrivateAzitBattleState, map.m_PrivateAzitBattleUniqueIndex, map.m_NextPrivateAzitBattleEnterTime,
            map.m_NextPrivateAzitBattleStartTime, map.m_NextPrivateAzitBattleEndTime};
}

AzitRegistration PrivateAzit::Registration() {
    return {Main::m_UserData->m_CurRegPrivateAzitBattleUniqueIndex, Main::m_UserData->m_CurRegAttackPrivateAzitIndex};
}

void PrivateAzit::SetRegistration(AzitRegistration registration) {
    Main::m_UserData->m_CurRegPrivateAzitBattleUniqueIndex = registration.battle;
    Main::m_UserData->m_CurRegAttackPrivateAzitIndex = registration.azit;
}

Fields PrivateAzit::Contender() {
    return {{"UserID", Main::m_UserData->m_ID}};
}
