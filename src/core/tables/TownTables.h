#pragma once

#include <string>

#include "core/tables/LocalText.h"

struct QuestTable_NeedItem {
    int m_Index = 0;  // By the quest's type: a floor, a level, a quest item or a boss stage.
    int m_Cnt = 0;
    int m_DropPercent = 0;  // Not a percentage: the quest item drops once in this many.
    int m_tempValue = 0;
};

// QST
struct QuestTable {
    int index = 0;
    int QuestType = 0;
    QuestTable_NeedItem m_NeedItems;
    int RewardRunePiece = 0;   // Rune points.
    int RewardEquipPiece = 0;  // Weapon points.
    int RewardRuby = 0;        // Jewels; -1 for none.
    int NPCIndex = 0;
    int QuestStartFloor = 0;
    LocalText QuestTitle;
    LocalText QuestText;
    LocalText RequestText;
    LocalText CompleteText;

    // The player's.
    int m_QuestState = QuestState::NotTaken;
    int m_CurQuestValue = 0;
};

// QIT
struct QuestItemTable {
    int index = 0;
    LocalText ItemName;
    std::string ItemSpriteFileName;
};

// ACV: an open-ended counter that pays m_Reward jewels for every m_Value it climbs.
struct ACVTable {
    int m_Index = 0;
    int m_Value = 0;
    int m_Reward = 0;
    int m_isShow = 0;
    LocalText m_Description;
    std::string m_IconFileName;

    // The player's: the counter, and how far it has been claimed.
    int m_CurACVValue = 0;
    int m_GetACVValue = 0;
};

// LNP: the townspeople.
struct LobbyNPCTable {
    int m_Index = 0;
    int m_NPCType = NPCType::None;
    std::string m_ModelingFileName;
    std::string m_illustFileName;
    std::string m_FaceFileName;
    int m_isUse = 0;
    LocalText m_Name;
    LocalText m_Talk;
};

// The columns that both kinds of hideout have.
struct AzitColumns {
    static constexpr int NoOwner = -1;

    int m_Index = 0;
    int m_RewardMedal = 0;
    LocalText m_Name;
    std::string m_SpriteFileName;
};

// AZT: the clans' hideouts. The server's replies fill in who holds them.
struct AzitTable : AzitColumns {
    int m_AzitOpenState = 0;
    int m_OwnerClanIndex = NoOwner;
    std::string m_OwnerClanName;
    int m_RegClanCnt = 0;
    std::string m_OldOwnerClanName;
};

// PAZT: the same for single players.
struct PrivateAzitTable : AzitColumns {
    int m_PrivateAzitOpenState = 0;
    int m_OwnerUserIndex = NoOwner;
    std::string m_OwnerUserName;
    int m_RegUserCnt = 0;
    std::string m_OldOwnerUserName;
};
