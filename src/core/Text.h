#pragma once

// The numbers of the messages that the code asks ErrorList for.
namespace Text {

// Everywhere
inline constexpr int NotEnoughJewels = 105;
inline constexpr int AskQuit = 185;
inline constexpr int ForbiddenCharacter = 315;
inline constexpr int UpdateRequired = 182;
inline constexpr int NoTicket = 221;     // {0} the ticket's name.
inline constexpr int TicketCount = 222;  // {0} the count.

// Options and account
inline constexpr int NextRewardLevel = 101;  // {0} the level.
inline constexpr int LevelRewardGranted = 314;
inline constexpr int NickNameChanged = 249;
inline constexpr int AskDeleteAccount = 240;
inline constexpr int AskDeleteAccountAgain = 241;
inline constexpr int MessageSent = 248;
inline constexpr int MyFriendCode = 146;  // {0} the code.
inline constexpr int FriendCodeUnknown = 149;
inline constexpr int FriendCodeAlreadyUsed = 150;
inline constexpr int FriendCodeIsOwn = 151;
inline constexpr int FriendCodeAccepted = 154;

// Battle
inline constexpr int StageProgress = 100;  // {0} the percentage.
inline constexpr int FloorBossTitle = 120;
inline constexpr int SpecialBossTitle = 121;
inline constexpr int TimeAttackTitle = 122;
inline constexpr int InfinityTitle = 123;
inline constexpr int PvPTitle = 230;
inline constexpr int Tournament2Title = 236;
inline constexpr int Tournament3Title = 237;
inline constexpr int Tournament4Title = 238;
inline constexpr int SkillOpensAtLevel = 132;  // {0} the level.
inline constexpr int FirstVictoryTalk = 171;   // Plus the tenths of HP lost, 0 to 10.
inline constexpr int LastVictoryTalk = 181;
inline constexpr int RebirthReward = 188;  // {0} the box's grade, {1} the count.
inline constexpr int RebirthDone = 189;
inline constexpr int RebirthLocked = 190;
inline constexpr int NoRebirthToken = 250;

// Characters, skills and skins
inline constexpr int FirstCharacterName = 243;  // Plus the character slot.
inline constexpr int LevelUpGain = 113;         // {0} attack, {1} HP.
inline constexpr int CharacterAtMaxLevel = 214;
inline constexpr int NoRuneChosen = 104;
inline constexpr int RuneOpensAtLevel = 116;  // {0} the level.
inline constexpr int LobbySkinChosen = 227;
inline constexpr int SkinBought = 228;
inline constexpr int SkinWorn = 229;
inline constexpr int WearSkin = 233;
inline constexpr int UseSkinInLobby = 234;
inline constexpr int SkinBonus = 306;
inline constexpr int BuySkin = 307;

// Weapons, equipment, angels and pets
inline constexpr int FirstBuff = 200;         // Plus the BuffType; {0} the value.
inline constexpr int TierOpensAtLevel = 124;  // {0} the level.
inline constexpr int NotEnoughStones = 130;
inline constexpr int ItemAtMaxLevel = 215;
inline constexpr int NotEnoughWeaponTickets = 136;
inline constexpr int WeaponTicketCount = 137;  // {0} the count.
inline constexpr int AngelBoxTitle = 298;
inline constexpr int AngelChosen = 299;
inline constexpr int AngelRenamed = 300;
inline constexpr int CannotDismantleChosenAngel = 301;
inline constexpr int FirstPassive = 191;  // Plus the passive's position; {0} the value.
inline constexpr int PassiveAttack = 191;
inline constexpr int PassiveHP = 192;
inline constexpr int PassiveMP = 193;
inline constexpr int PassiveAttackSpeed = 194;
inline constexpr int PassiveOpensAtRank = 133;  // {0} the rank.
inline constexpr int CardExchangeCount = 134;   // {0} the count.
inline constexpr int CardsExchanged = 213;      // {0} the total paid.

// Town and quests
inline constexpr int PortraitLocked = 144;
inline constexpr int OnlyInTown = 271;
inline constexpr int QuestInProgress = 231;
inline constexpr int BlackMarket = 232;
inline constexpr int Achievements = 242;
inline constexpr int StageRanking = 251;

// Mail
inline constexpr int MailTimeAttackReward = 138;  // {0} the rank.
inline constexpr int MailInfinityReward = 139;    // {0} the rank.
inline constexpr int MailRecomFriend = 147;
inline constexpr int MailService = 187;
inline constexpr int MailStageRankingReward = 252;  // {0} the sender's text.
inline constexpr int MailAzitReward = 269;
inline constexpr int MailPrivateAzitReward = 293;

// Chat
inline constexpr int WorldChat = 255;
inline constexpr int ClanChat = 256;
inline constexpr int ForbiddenWordInChat = 220;
inline constexpr int ForbiddenMark = 330;
inline constexpr int AskBanChat = 219;  // {0} the line.
inline constexpr int ChatBanned = 292;

// Clans
inline constexpr int NotInClan = 257;
inline constexpr int ForbiddenWord = 258;
inline constexpr int ClanMasterOnly = 266;
inline constexpr int ClanCreated = 270;
inline constexpr int ClanMembershipLost = 259;
inline constexpr int ClanJoinPending = 260;
inline constexpr int ClanJoined = 264;         // {0} the clan's name.
inline constexpr int ClanJoinRequested = 268;  // {0} the clan's name.
inline constexpr int ThatClanIsFull = 276;
inline constexpr int ClanJoinAlreadyRequested = 277;
inline constexpr int ClanFull = 261;
inline constexpr int ApplicantAccepted = 262;
inline constexpr int ApplicantsRejected = 263;
inline constexpr int AskRemoveMember = 280;  // {0} the member's name.
inline constexpr int MemberRemoved = 281;
inline constexpr int ClanNoticeChanged = 272;
inline constexpr int AskLeaveClan = 254;
inline constexpr int ClanLeft = 273;
inline constexpr int CannotLeaveClan = 274;
inline constexpr int ClanRewardAlreadyTaken = 275;
inline constexpr int ClanAlreadyDonated = 278;
inline constexpr int ClanGiftSent = 279;

// Hideouts
inline constexpr int AzitOwner = 302;
inline constexpr int AzitAtPeace = 303;
inline constexpr int AzitDefended = 304;
inline constexpr int AzitContested = 305;
inline constexpr int AzitRegistered = 282;
inline constexpr int AzitRegistrationClosed = 283;
inline constexpr int AzitAlreadyRegistered = 284;
inline constexpr int AzitNotNow = 125;
inline constexpr int AzitNotRegistered = 286;
inline constexpr int AzitRegisteredElsewhere = 287;
inline constexpr int AzitBattleOver = 288;
inline constexpr int AzitNotAMember = 289;
inline constexpr int AzitGatesNotOpen = 290;
inline constexpr int AzitUnchallenged = 291;
inline constexpr int AzitUntilEntry = 308;  // These six take {0} hours, {1} minutes, {2} seconds.
inline constexpr int AzitUntilStart = 309;
inline constexpr int AzitUntilEnd = 310;
inline constexpr int PrivateAzitUntilEntry = 311;
inline constexpr int PrivateAzitUntilStart = 312;
inline constexpr int PrivateAzitUntilEnd = 313;

// Stage lists
inline constexpr int AskMoveToFloor = 102;
inline constexpr int FloorLocked = 119;
inline constexpr int LevelRange = 103;  // {0} lowest, {1} highest.
inline constexpr int BossLevel = 106;   // {0} the level.
inline constexpr int StoryLocked = 143;

// Ladders and ranking dungeons
inline constexpr int FirstLeague = 294;  // Plus the league.
inline constexpr int TooStrongForEasyLeague = 297;
inline constexpr int ChooseCharacters = 218;
inline constexpr int CannotFightSelf = 235;
inline constexpr int CoolTimeLeft = 223;  // {0} hours, {1} minutes, {2} seconds.
inline constexpr int CoolTimeRunning = 224;
inline constexpr int DungeonRankReached = 225;  // {0} the rank.
inline constexpr int LadderRankBeaten = 226;    // {0} the rank.
inline constexpr int LadderDefeat = 239;

// Shop and events
inline constexpr int Purchased = 115;         // {0} what was bought.
inline constexpr int CostumePurchased = 247;  // {0} the costume.
inline constexpr int AlreadyBought = 145;
inline constexpr int WrongCodeWord = 158;
inline constexpr int CodeWordAccepted = 159;

// Costume contest, part-time jobs and captures
inline constexpr int PictureSaved = 107;  // {0} the file's name.
inline constexpr int ContestPage = 110;   // {0} the pages voted on (the page shown, from 0); {1} the pages.
inline constexpr int JobReward = 112;     // {0} the amount.
inline constexpr int AdReward = 118;      // {0} the amount.

}  // namespace Text
