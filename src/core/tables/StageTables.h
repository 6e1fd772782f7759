#pragma once

#include <array>
#include <string>

#include "core/tables/LocalText.h"

// SST: the floors. Monsters and bosses are positions in the pet table.
struct StageTable {
    static constexpr int MonsterKindCount = 5;

    int m_Index = 0;
    int m_DropTryCnt = 0;
    int m_iMinLevel = 0;  // Of the first wave.
    int m_iMaxLevel = 0;  // Of the last wave and the boss.
    int m_iSubStageCnt = 0;
    int m_iMaxMonsterSpawnCnt = 0;  // In each wave.
    std::array<int, MonsterKindCount> m_SpawnNormalMonsterList{};
    int m_SpawnBossIndex = 0;
    int m_DropBoxGrade = 0;  // See Item::FloorBox.
    std::string m_bgFileName;
    LocalText m_Name;
    LocalTalk Talk;
};

// BST: the special bosses.
struct BossStageTable {
    int m_Index = 0;
    int m_BossType = 0;
    int m_SpawnBossIndex = 0;
    int m_iBossLevel = 0;
    int m_iDropItemIndex = 0;
    int m_StageGrade = 0;
    int m_DropBoxCnt = 0;
    int m_NeedBP = 0;
    std::string m_bgFileName;
    LocalText m_Name;
};

// TKT: the story's speakers, and the lobby's portraits and backgrounds. Found by m_Index, not by position.
struct TalkTable {
    int m_Index = 0;
    int m_ShowList = 0;
    int m_isBG = 0;
    int m_UnLockLevel = 0;
    std::string ImageFileName;
    LocalText CharName;
    std::string m_IconFileName;
};

// CTT: what the characters remark during a fight.
struct CharTalkTable {
    int m_iIndex = 0;
    LocalText Talk;
};

// STT
struct StoryTable {
    int m_Index = 0;
    std::string m_Help1;
    std::string m_Help2;
    LocalTalk Talk;

    // The player's, from a local file.
    int m_isSaw = 0;
};

// SDT: found by name.
struct SoundDataTable {
    int m_iIndex = 0;
    std::string m_SoundFileName;
    int m_isBGM = 0;
    float m_fDefaultVolume = 0;  // Only music follows it.
};
