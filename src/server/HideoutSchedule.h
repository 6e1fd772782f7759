#pragma once

#include <cstdint>

namespace server {

enum class HideoutKind { Clan = 0, Private = 1 };

// Registration runs until the gates open at `enterTime`, and the fighting from `startTime` to `endTime`.
// Registration for the next battle opens as this one ends.
struct HideoutBattle {
    int64_t id = 0;
    int64_t enterTime = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};

// The battle that is being prepared or fought at this time. There is one of each kind every half hour, in turns.
constexpr HideoutBattle BattleAt(HideoutKind kind, int64_t time) {
    constexpr int64_t Cycle = 30 * 60;
    constexpr int64_t Fighting = 5 * 60;
    constexpr int64_t Entry = 5 * 60;  // The client counts on exactly this.

    const int64_t offset = kind == HideoutKind::Clan ? 0 : Cycle / 2;
    const int64_t id = (time - offset) / Cycle + 1;
    const int64_t end = id * Cycle + offset;
    return {id, end - Fighting - Entry, end - Fighting, end};
}

}  // namespace server
