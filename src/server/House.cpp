#include "server/House.h"

#include <strings.h>

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/base/Numbers.h"

namespace server::House {
namespace {

constexpr std::array<const char*, LadderSlots> Names = {
    "Queen Aurelia", "Old Starkeeper", "Nightglass",   "Dame Solenne", "Ashen Vey",   "Stormwick",   "Mother Moth",
    "Sir Halloran",  "Frostpetal",     "Brassjaw",     "Lady Vesper",  "Cinder Jack", "Tidecaller",  "Grim Tobias",
    "Amberlyn",      "Captain Soot",   "Willow Wisp",  "Flint",        "Marigold",    "Dusty Quill", "Bramble",
    "Tallow Tom",    "Little Ember",   "Sleepy Hazel", "Pip"};

constexpr int PartySize = 4;
constexpr int SetsPerCharacter = 4;
// A snapshot is taken during a ladder fight, where attacks are cut to this share.
constexpr float LadderAttackShare = 0.05f;
constexpr float BaseMana = 100;

// What a player has reached: a level, and how many times stronger than that level their gear makes them.
struct Strength {
    float level;
    float gear;
};

struct League {
    Strength bottom;
    Strength top;
};

// A party that has not grown at all can take the lowest rung of the easy league.
constexpr League EasyLeague{{1, 0.6f}, {120, 2}};
constexpr League NormalLeague{{6, 1}, {300, 4}};

// Such a player, alone, fells the boss in so many blows and falls after so many of its own.
constexpr Strength RaidChallengers[] = {{10, 1}, {35, 1.5f}, {70, 2}, {120, 2.5f}, {200, 3}};
constexpr int BlowsToFellRaidBoss = 30;
constexpr int BlowsToFallToRaidBoss = 25;

float AttackOf(const Tables& tables, Strength strength) {
    return static_cast<float>(tables.AtLevel(ToInt(strength.level)).attack) * strength.gear;
}

float HealthOf(const Tables& tables, Strength strength) {
    return static_cast<float>(tables.AtLevel(ToInt(strength.level)).health) * strength.gear;
}

std::string ForEachRaidBoss(auto valueFor) {
    std::string list;
    for (const Strength& challenger : RaidChallengers) list += ToText(ToInt64(valueFor(challenger))) + ',';
    list.pop_back();
    return list;
}

}  // namespace

std::string_view NameAt(int slot) {
    return Names.at(slot - 1);
}

bool HasName(std::string_view name) {
    const std::string text(name);
    return std::ranges::any_of(Names, [&](const char* own) { return strcasecmp(own, text.c_str()) == 0; });
}

std::string PartyAt(const Tables& tables, int slot, bool isEasyLeague) {
    const League& league = isEasyLeague ? EasyLeague : NormalLeague;
    const int rung = LadderSlots - slot;
    // The rungs are close together at the foot of the ladder, where a newcomer starts, and far apart at its head.
    const float height = static_cast<float>(rung * rung) / ((LadderSlots - 1) * (LadderSlots - 1));
    // Each rung also adds one whole level, so that no two opponents are alike.
    const Strength strength{Lerp(league.bottom.level, league.top.level - (LadderSlots - 1), height) + rung,
                            Lerp(league.bottom.gear, league.top.gear, height)};
    const float factor = 1 + height;

    std::string party;
    const auto write = [&](FormatArgument value, int count) {
        for (int i = 0; i < count; ++i) party += ToText(value) + ',';
    };
    for (int i = 0; i < PartySize; ++i) write((slot + i) % PartySize, 1);
    for (const float stat : {AttackOf(tables, strength) * LadderAttackShare, HealthOf(tables, strength), factor,
                             BaseMana * factor, factor, factor, factor}) {
        write(stat, PartySize);
    }
    write(-1, PartySize * SetsPerCharacter);
    write(ToInt(strength.level), PartySize);
    write(0, PartySize);  // The plain skins.
    write(-1, 1);         // No angel.
    return party;
}

std::string RaidBossAttacks(const Tables& tables) {
    return ForEachRaidBoss([&](Strength player) { return HealthOf(tables, player) / BlowsToFallToRaidBoss; });
}

std::string RaidBossHealths(const Tables& tables) {
    return ForEachRaidBoss([&](Strength player) { return AttackOf(tables, player) * BlowsToFellRaidBoss; });
}

}  // namespace server::House
