#pragma once

#include <array>

// The positions in the item table that the rules name.
namespace Item {

inline constexpr int PetCardPack = 0;
inline constexpr int WeaponTicket = 7;
inline constexpr int RebirthToken = 118;

inline constexpr int WeaponStone = 1;
inline constexpr int EquipStone = 2;
inline constexpr int AngelStone = 144;

inline constexpr int BoxReset = 9;
inline constexpr int RaidBoxReset = 133;

inline constexpr int BossTicket = 114;
inline constexpr int InfinityTicket = 115;
inline constexpr int TimeAttackTicket = 116;
inline constexpr int PvPTicket = 117;
inline constexpr int Tournament2Ticket = 121;
inline constexpr int Tournament3Ticket = 125;
inline constexpr int Tournament4Ticket = 123;

inline constexpr int TownBox = 8;
inline constexpr int FirstFloorBox = 10;
inline constexpr int LastFloorBox = 109;
inline constexpr int CardExchangeBox = 110;
inline constexpr int DailyBox = 120;
inline constexpr int StageRankingBox = 127;
inline constexpr int FirstRaidBox = 128;  // One for each of the five raid areas.
inline constexpr int AzitBox = 134;
inline constexpr int PrivateAzitBox = 136;
inline constexpr int AngelBox = 143;

// The rewards of the ladders and ranking dungeons in the easy league (1), and the ladders' consolation prizes.
inline constexpr int PvPBox = 111;
inline constexpr int Tournament2Box = 122;
inline constexpr int Tournament3Box = 126;
inline constexpr int Tournament4Box = 124;
inline constexpr int InfinityBox = 112;
inline constexpr int TimeAttackBox = 113;

// The same in the normal league (0).
inline constexpr int NormalLeaguePvPBox = 137;
inline constexpr int NormalLeagueTournament2Box = 138;
inline constexpr int NormalLeagueTournament3Box = 140;
inline constexpr int NormalLeagueTournament4Box = 139;
inline constexpr int NormalLeagueInfinityBox = 141;
inline constexpr int NormalLeagueTimeAttackBox = 142;

struct Grant {
    int item = 0;
    int count = 0;
};

// What the first login of a day brings, in the order it is shown.
inline constexpr std::array<Grant, 15> DailyGift{{
    {BoxReset, 1},
    {RebirthToken, 1},
    {BossTicket, 5},
    {InfinityTicket, 5},
    {TimeAttackTicket, 5},
    {PvPTicket, 5},
    {Tournament2Ticket, 5},
    {Tournament4Ticket, 5},
    {Tournament3Ticket, 5},
    {CardExchangeBox, 50},
    {PvPBox, 50},
    {InfinityBox, 50},
    {TimeAttackBox, 50},
    {DailyBox, 50},
    {RaidBoxReset, 1},
}};

// The box of a floor's `m_DropBoxGrade`, which counts from 1.
constexpr int FloorBox(int grade) {
    return FirstFloorBox + grade - 1;
}

}  // namespace Item
