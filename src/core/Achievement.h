/*
 * Gives names to row numbers, so that callers such as SkillSlot::ClickBtn can say which
 * achievement to count up. The numbers are tied to the order of the table: changing one would
 * credit progress to another row. New names can go anywhere in the list, as nothing depends on the
 * order of the lines.
 */
#pragma once

#include <array>

#include "core/GameTypes.h"

// The positions in the achievement table that the game reports to.
namespace Achievement {

inline constexpr int WavesWon = 0;
inline constexpr int FloorBossesBeaten = 1;
inline constexpr int SkillsFired = 2;
// The numbers jump here: 3 is the first entry of CharacterLevel at the end, and 4 to 6 have no
// name.
inline constexpr int PetRank = 7;
inline constexpr int WeaponLevel = 8;
inline constexpr int HighestFloor = 9;
inline constexpr int HighestBossStage = 10;
inline constexpr int WeaponsDismantled = 11;
inline constexpr int JewelsBought = 12;
inline constexpr int PetCardDraws = 13;
inline constexpr int PetCardExchanges = 14;
inline constexpr int WeaponsBought = 15;
// 16 has no name either.
inline constexpr int EquipDismantled = 17;
inline constexpr int EquipLevel = 18;
inline constexpr int TimeAttackRuns = 19;
inline constexpr int InfinityRuns = 20;
inline constexpr int PvPFights = 21;
inline constexpr int Tournament2Fights = 22;
inline constexpr int Tournament3Fights = 23;
inline constexpr int Tournament4Fights = 24;
inline constexpr int PetsSummoned = 25;
inline constexpr int WeaponsUpgraded = 26;
inline constexpr int TownMobsKilled = 27;
inline constexpr int EquipUpgraded = 28;
inline constexpr int NickNameChanges = 29;
inline constexpr int EquipFromBoxes = 30;
inline constexpr int WeaponsFromBoxes = 31;
inline constexpr int JewelsFromBoxes = 32;
inline constexpr int JewelsFromAchievements = 33;
inline constexpr int JewelsFromQuests = 34;
inline constexpr int MinutesPlayed = 35;
// 36 to 38 are taken by CharacterLevel, for the second to fourth character slots.
inline constexpr int JewelsFromFriends = 39;
inline constexpr int WeaponPointPrizes = 40;
inline constexpr int RunePointPrizes = 41;
inline constexpr int PetCardsFromBoxes = 42;
inline constexpr int WeaponPointsFromQuests = 43;
inline constexpr int RunePointsFromQuests = 44;
inline constexpr int Rebirths = 45;

// By character slot.
inline constexpr std::array<int, PartySize> CharacterLevel{3, 36, 37, 38};

}  // namespace Achievement
