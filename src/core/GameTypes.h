#pragma once

// The sizes and kinds that several parts of the game share. Kinds that travel as numbers, in table cells, saves or
// replies, are plain constants.

// The four party characters are slots 0 to 3 everywhere: stats, bars, decks, skins and pet elements.
inline constexpr int PartySize = 4;
inline constexpr int SkillsPerCharacter = 4;
inline constexpr int PartySkillCount = PartySize * SkillsPerCharacter;
inline constexpr int ActiveSetsPerCharacter = 4;
inline constexpr int WeaponDeckSize = 25;
inline constexpr int EquipDeckSize = 10;

inline constexpr int RaidBossCount = 5;
inline constexpr int AzitCount = 4;
inline constexpr int NoClan = -1;

// The columns of every translated text. An edition is named by the language it starts in.
namespace Language {
inline constexpr int Korean = 0;
inline constexpr int English = 1;
inline constexpr int Japanese = 2;
inline constexpr int SimplifiedChinese = 3;
inline constexpr int TraditionalChinese = 4;
inline constexpr int Spanish = 5;
inline constexpr int Count = 6;
}  // namespace Language

namespace ElementType {
inline constexpr int Dark = 0;
inline constexpr int Fire = 1;
inline constexpr int Light = 2;
inline constexpr int Water = 3;
inline constexpr int Wind = 4;
}  // namespace ElementType

// What a weapon, a piece of equipment or an angel improves.
namespace BuffType {
inline constexpr int Attack = 0;
inline constexpr int AttackSpeed = 1;
inline constexpr int CoolTime = 2;
inline constexpr int Gold = 3;
inline constexpr int Critical = 4;
inline constexpr int HP = 5;
inline constexpr int MP = 6;
inline constexpr int DamageReduction = 7;
inline constexpr int Count = 8;
}  // namespace BuffType

// What a pet's passive improves.
namespace PassiveType {
inline constexpr int Attack = 0;
inline constexpr int HP = 1;
inline constexpr int MP = 2;
inline constexpr int AttackSpeed = 3;
inline constexpr int Count = 4;
}  // namespace PassiveType

namespace ItemCategory {
inline constexpr int Box = 2;
inline constexpr int BoxReset = 3;
inline constexpr int RaidBoxReset = 10;
}  // namespace ItemCategory

namespace ShopCategory {
inline constexpr int PetCardDraw = 0;
inline constexpr int Package = 1;
inline constexpr int Jewels = 2;
inline constexpr int Costume = 3;
}  // namespace ShopCategory

// What a box can give.
namespace PrizeType {
inline constexpr int RunePoints = 0;
inline constexpr int Jewels = 1;
inline constexpr int Weapon = 2;
inline constexpr int PetCard = 3;
inline constexpr int Equip = 4;
inline constexpr int WeaponPoints = 5;
inline constexpr int Item = 6;
inline constexpr int Angel = 10;
}  // namespace PrizeType

namespace BossType {
inline constexpr int AreaBoss = 0;
inline constexpr int BossKing = 1;
}  // namespace BossType

// The service that a townsperson offers besides quests.
namespace NPCType {
inline constexpr int None = 0;
inline constexpr int BlackMarket = 1;
inline constexpr int Achievements = 2;
inline constexpr int StageRanking = 3;
}  // namespace NPCType

namespace QuestState {
inline constexpr int NotTaken = 0;
inline constexpr int Taken = 1;
inline constexpr int Claimed = 2;
}  // namespace QuestState

// "Rune" in these names means a weapon.
namespace QuestType {
inline constexpr int STAGECLEAR = 1;
inline constexpr int CharLevel = 2;
inline constexpr int GETITEM = 3;
inline constexpr int KIll_LOBBYMOB = 7;
inline constexpr int Kill_Boss = 8;
inline constexpr int SetEquip = 11;
inline constexpr int RuneUpgrade = 12;
inline constexpr int Summon_Pet = 13;
inline constexpr int PvP = 14;
inline constexpr int Infinity = 15;
inline constexpr int TimeAttack = 16;
inline constexpr int Tournament2 = 17;
inline constexpr int Tournament3 = 18;
inline constexpr int Tournament4 = 19;
inline constexpr int EquipUpgrade = 20;
inline constexpr int SetRune = 21;
inline constexpr int OpenBox = 22;
inline constexpr int RuneLevelUp = 23;
inline constexpr int Rivival = 24;
inline constexpr int EquipLevelUp = 25;
inline constexpr int RuneDisassemble = 26;
inline constexpr int EquipDisassemble = 27;
inline constexpr int EquipUpgrade2 = 28;
inline constexpr int CharLevelUp = 29;
inline constexpr int SetChar = 30;
inline constexpr int CharUpgrade = 31;
inline constexpr int CharUpgrade2 = 32;
inline constexpr int CharDisassemble = 33;
}  // namespace QuestType

// Which list of other players a request asks for.
namespace FriendType {
inline constexpr int Friend = 0;
inline constexpr int RequestFriend = 1;
inline constexpr int ClanMember = 2;
inline constexpr int ClanWantJoinUser = 3;
}  // namespace FriendType
