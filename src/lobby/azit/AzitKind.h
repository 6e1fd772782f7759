#pragma once

#include <string_view>

#include "core/net/Request.h"
#include "core/tables/Table.h"
#include "core/tables/TownTables.h"
#include "lobby/field/LobbyArea.h"

class AzitInfoWindow;
class AzitMapWindow;
class PrivateAzitInfoWindow;
class PrivateAzitMapWindow;

namespace AzitBattleState {
inline constexpr int Registration = 0;
inline constexpr int Battle = 1;
}  // namespace AzitBattleState

// Refers to the battle schedule of one kind of hideout. Its times are on the server's clock.
struct AzitSchedule {
    // The fighting starts a fixed time after the gates open.
    void SetTimes(int enter, int end);
    // The same from the server's dates. Nothing changes when either cannot be read.
    void SetTimes(std::string_view enterDate, std::string_view endDate);

    int& state;
    int& battle;
    int& enterTime;
    int& startTime;
    int& endTime;
};

// The battle and the hideout that the player, or the player's clan, last registered for.
struct AzitRegistration {
    bool operator==(const AzitRegistration&) const = default;

    int battle = 0;
    int azit = 0;
};

// All that the windows need to know of the hideouts that clans fight over...
struct ClanAzit {
    using Row = AzitTable;

    static constexpr int FirstArea = LobbyArea::FirstAzit;
    static constexpr auto OwnerIndex = &Row::m_OwnerClanIndex;
    static constexpr auto OwnerName = &Row::m_OwnerClanName;
    static constexpr auto RegisteredCount = &Row::m_RegClanCnt;
    static constexpr auto PastOwnerName = &Row::m_OldOwnerClanName;

    static Table<Row>& Rows();
    static AzitMapWindow& Map();
    static AzitInfoWindow& Info();
    static AzitSchedule Schedule();
    static AzitRegistration Registration();
    static void SetRegistration(AzitRegistration registration);
    // The keys that say who is asking for the map, or is present in a hideout.
    static Fields Contender();
};

// ...and of those that single players do.
struct PrivateAzit {
    using Row = PrivateAzitTable;

    static constexpr int FirstArea = LobbyArea::FirstPrivateAzit;
    static constexpr auto OwnerIndex = &Row::m_OwnerUserIndex;
    static constexpr auto OwnerName = &Row::m_OwnerUserName;
    static constexpr auto RegisteredCount = &Row::m_RegUserCnt;
    static constexpr auto PastOwnerName = &Row::m_OldOwnerUserName;

    static Table<Row>& Rows();
    static PrivateAzitMapWindow& Map();
    static PrivateAzitInfoWindow& Info();
    static AzitSchedule Schedule();
    static AzitRegistration Registration();
    static void SetRegistration(AzitRegistration registration);
    static Fields Contender();
};
