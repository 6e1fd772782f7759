#pragma once

#include "core/GameTypes.h"

// The areas of the lobby field. Their numbers travel in the position reports. Each kind has ten numbers to itself,
// of which only the first few are places.
namespace LobbyArea {

inline constexpr int Town = 0;
inline constexpr int FirstRaid = 1;
inline constexpr int FirstAzit = 10;
inline constexpr int FirstPrivateAzit = 20;
inline constexpr int Last = 29;

constexpr bool IsRaid(int area) {
    return area >= FirstRaid && area < FirstAzit;
}

constexpr bool IsAzit(int area) {
    return area >= FirstAzit && area < FirstPrivateAzit;
}

constexpr bool IsPrivateAzit(int area) {
    return area >= FirstPrivateAzit && area <= Last;
}

constexpr bool IsHideout(int area) {
    return IsAzit(area) || IsPrivateAzit(area);
}

constexpr bool HasRaidBoss(int area) {
    return area >= FirstRaid && area < FirstRaid + RaidBossCount;
}

constexpr bool HasHideoutFight(int area) {
    return IsHideout(area) && area - (IsAzit(area) ? FirstAzit : FirstPrivateAzit) < AzitCount;
}

}  // namespace LobbyArea
