// The columns of every table, in the order of its file.

#include <algorithm>
#include <numeric>

#include "core/tables/ErrorList.h"
#include "core/tables/GameTableManager.h"
#include "core/tables/MessageTable.h"
#include "core/tables/TableReader.h"

namespace {

// Guards numbers that later index per-character arrays, such as Main::m_MyStat in
// SkillTable::GetMyCoolTime, which makes no check of its own.
void RequireCharacterSlot(Cells& cells, int slot) {
    cells.Require(slot >= 0 && slot < PartySize, "a character slot from 0 to 3");
}

// The loaders share one shape: Read gets a file name and a function that fills one row from its
// cells. The order of the arguments is the order of the columns, so two int fields swapped here
// would still compile and take each other's values. The item's three counts are not columns and
// start at 0.
Table<ItemTable> Load_ITM_CSVFile(TableReader& reader) {
    return reader.Read<ItemTable>("GameTable/ITM", [](Cells& cells, ItemTable& row) {
        cells.Read(row.index, row.Category, row.m_iGrade, row.ItemName, row.IconFileName, row.ItemDescription);
    });
}

Table<ShopTable> Load_SHT_CSVFile(TableReader& reader) {
    return reader.Read<ShopTable>("GameTable/SHT", [](Cells& cells, ShopTable& row) {
        cells.Read(row.index, row.isShow, row.Category, row.itemname, row.SubTitle, row.needpricetype, row.needprice,
                   row.gettype, row.getvalue, row.googlecode, row.ReBuyAble, row.ShopImageName, row.m_UnlockStageIndex,
                   row.DisplayPriceText);
    });
}

Table<SoundDataTable> Load_SDT_CSVFile(TableReader& reader) {
    return reader.Read<SoundDataTable>("GameTable/SDT", [](Cells& cells, SoundDataTable& row) {
        cells.Read(row.m_iIndex, row.m_SoundFileName, row.m_isBGM, row.m_fDefaultVolume);
    });
}

Table<PetTable> Load_PET_CSVFile(TableReader& reader) {
    return reader.Read<PetTable>("GameTable/PET", [](Cells& cells, PetTable& row) {
        cells.Read(row.m_Index, row.m_iElementType, row.m_iGrade, row.m_PassiveIndex, row.m_isBoss, row.m_Name,
                   row.m_FaceSpriteFileName, row.m_AtkEfffectFileName, row.m_ModelingFileName);
        // Derived, not read: grade 3 gives 400, and a grade outside the range gives 0 here without
        // a complaint. It has to follow the Read that sets the grade.
        row.m_ATK = PetTable::BaseATK(row.m_iGrade);
    });
}

Table<StageTable> Load_SST_CSVFile(TableReader& reader) {
    return reader.Read<StageTable>("GameTable/SST", [](Cells& cells, StageTable& row) {
        constexpr int levelsPerFloor = 2;
        int firstMonster = 0;
        cells.Read(row.m_Index, row.m_DropTryCnt, row.m_iMinLevel, row.m_iSubStageCnt, row.m_iMaxMonsterSpawnCnt,
                   firstMonster, row.m_SpawnBossIndex, row.m_DropBoxGrade, row.m_bgFileName, row.m_Name, row.Talk);
        // A stage whose lowest level is 11 goes up to level 13.
        row.m_iMaxLevel = row.m_iMinLevel + levelsPerFloor;
        // A firstMonster of 40 fills the list with 40, 41, 42 and so on, for as many entries as it
        // already has. The normal monsters of a stage therefore need consecutive numbers.
        std::iota(row.m_SpawnNormalMonsterList.begin(), row.m_SpawnNormalMonsterList.end(), firstMonster);
    });
}

Table<BossStageTable> Load_BST_CSVFile(TableReader& reader) {
    return reader.Read<BossStageTable>("GameTable/BST", [](Cells& cells, BossStageTable& row) {
        cells.Read(row.m_Index, row.m_BossType, row.m_SpawnBossIndex, row.m_iBossLevel, row.m_iDropItemIndex,
                   row.m_StageGrade, row.m_DropBoxCnt, row.m_NeedBP, row.m_bgFileName, row.m_Name);
    });
}

Table<SkillTable> Load_SKT_CSVFile(TableReader& reader) {
    return reader.Read<SkillTable>("GameTable/SKT", [](Cells& cells, SkillTable& row) {
        cells.Read(row.m_Index, row.m_SlotIndex);
        // The row is read in two parts so that the slot is tested right after its own column; the
        // next Read carries on with the third column.
        RequireCharacterSlot(cells, row.m_SlotIndex);
        cells.Read(row.m_iOpenLevel, row.m_DefaultNeedMP, row.m_fDefaultCoolTime, row.m_RuneIndex,
                   row.m_SkillATKMultiple, row.m_AniName, row.m_CastingEffectName, row.m_CastingSound,
                   row.m_HitEffectName, row.m_HitSound, row.m_AttackCnt, row.m_AttackFrame, row.m_EndFrame, row.m_Name,
                   row.m_Description, row.m_IconFileName, row.m_HitBackForce);
        // Not a column. Auto-fire starts switched on for every stage type, where the member's own
        // initializer would leave it off.
        row.m_AutoSkill.fill(1);
    });
}

Table<RuneTable> Load_RNT_CSVFile(TableReader& reader) {
    return reader.Read<RuneTable>("GameTable/RNT", [](Cells& cells, RuneTable& row) {
        cells.Read(row.m_Index, row.m_UnLockLevel, row.m_Name, row.m_Description, row.m_IconFileName);
    });
}

Table<PassiveTable> Load_PSV_CSVFile(TableReader& reader) {
    return reader.Read<PassiveTable>("GameTable/PSV", [](Cells& cells, PassiveTable& row) {
        cells.Read(row.m_Index, row.m_Type, row.m_DisplayText, row.m_GradeValue, row.m_IconFileName);
    });
}

Table<WeaponTable> Load_WPT_CSVFile(TableReader& reader) {
    return reader.Read<WeaponTable>("GameTable/WPT", [](Cells& cells, WeaponTable& row) {
        cells.Read(row.index, row.m_iGrade, row.m_iBuffType);
        // Value and unlock level alternate in the file, tier by tier: value 0, level 0, value 1,
        // level 1. Reading each array as a whole would mix them up.
        for (int tier = 0; tier < WeaponTable::TierCount; ++tier)
            cells.Read(row.m_BuffValue[tier], row.m_UnLockLevel[tier]);
        cells.Read(row.ItemName, row.IconFileName);
    });
}

// A row cannot be compared with its neighbours here; CheckLevelOrder does that once the whole
// table is in.
Table<LevelTable> Load_LVT_CSVFile(TableReader& reader) {
    return reader.Read<LevelTable>("GameTable/LVT", [](Cells& cells, LevelTable& row) {
        cells.Read(row.m_iLevel, row.m_iNextLevelNeedExp, row.m_iMinExp, row.m_iMyATK, row.m_iMyHP, row.m_iBossATK,
                   row.m_iNormalEnemyHP, row.m_iBossHP, row.m_iNormalMobRewardPoint, row.m_iBossMobRewardPoint);
    });
}

Table<TalkTable> Load_TKT_CSVFile(TableReader& reader) {
    return reader.Read<TalkTable>("GameTable/TKT", [](Cells& cells, TalkTable& row) {
        cells.Read(row.m_Index, row.m_ShowList, row.m_isBG, row.m_UnLockLevel, row.ImageFileName, row.CharName,
                   row.m_IconFileName);
    });
}

Table<StoryTable> Load_STT_CSVFile(TableReader& reader) {
    return reader.Read<StoryTable>("GameTable/STT", [](Cells& cells, StoryTable& row) {
        cells.Read(row.m_Index, row.m_Help1, row.m_Help2, row.Talk);
    });
}

Table<ACVTable> Load_ACV_CSVFile(TableReader& reader) {
    return reader.Read<ACVTable>("GameTable/ACV", [](Cells& cells, ACVTable& row) {
        cells.Read(row.m_Index, row.m_Value, row.m_Reward, row.m_isShow, row.m_Description, row.m_IconFileName);
    });
}

Table<CharTalkTable> Load_CTT_CSVFile(TableReader& reader) {
    return reader.Read<CharTalkTable>("GameTable/CTT",
                                      [](Cells& cells, CharTalkTable& row) { cells.Read(row.m_iIndex, row.Talk); });
}

// The rows stay in file order; LoadTables keeps the order by odds apart, in m_GotchaList.
Table<GotchaTable> Load_GCA_CSVFile(TableReader& reader) {
    return reader.Read<GotchaTable>("GameTable/GCA", [](Cells& cells, GotchaTable& row) {
        cells.Read(row.m_Index, row.m_DropBoxIndex, row.m_Percent, row.m_Type, row.m_TypeIndex, row.m_RewardCnt,
                   row.m_Grade, row.m_IconFileName, row.m_Name, row.m_Description);
    });
}

Table<EquipTable> Load_EQP_CSVFile(TableReader& reader) {
    return reader.Read<EquipTable>("GameTable/EQP", [](Cells& cells, EquipTable& row) {
        cells.Read(row.index, row.m_iGrade, row.m_iSlotType, row.m_iBuffType, row.m_iBuffValue, row.m_PerLevelValue,
                   row.m_MaxLevel, row.m_SetIndex, row.ItemName, row.IconFileName);
    });
}

Table<SetTable> Load_SET_CSVFile(TableReader& reader) {
    return reader.Read<SetTable>("GameTable/SET", [](Cells& cells, SetTable& row) {
        cells.Read(row.index, row.m_iSetIndex, row.m_iSetNum, row.m_iNeedSet, row.m_iMaxSetNum, row.SetName,
                   row.BuffText);
    });
}

Table<SkinTable> Load_SKN_CSVFile(TableReader& reader) {
    return reader.Read<SkinTable>("GameTable/SKN", [](Cells& cells, SkinTable& row) {
        cells.Read(row.index, row.CharType);
        // CharType chooses whose stats go into the lobby string and is matched by Find_SKN_Sub, so
        // a wrong slot is reported at load.
        RequireCharacterSlot(cells, row.CharType);
        cells.Read(row.SubType, row.NeedJewel, row.isUse, row.SetName, row.BuffText);
    });
}

Table<QuestTable> Load_QST_CSVFile(TableReader& reader) {
    return reader.Read<QuestTable>("GameTable/QST", [](Cells& cells, QuestTable& row) {
        // The required item is a struct inside the quest, but its four numbers are ordinary
        // columns between QuestType and RewardRunePiece.
        QuestTable_NeedItem& need = row.m_NeedItems;
        cells.Read(row.index, row.QuestType, need.m_Index, need.m_Cnt, need.m_DropPercent, need.m_tempValue,
                   row.RewardRunePiece, row.RewardEquipPiece, row.RewardRuby, row.NPCIndex, row.QuestStartFloor,
                   row.QuestTitle, row.QuestText, row.RequestText, row.CompleteText);
    });
}

Table<QuestItemTable> Load_QIT_CSVFile(TableReader& reader) {
    return reader.Read<QuestItemTable>("GameTable/QIT", [](Cells& cells, QuestItemTable& row) {
        cells.Read(row.index, row.ItemName, row.ItemSpriteFileName);
    });
}

Table<LobbyNPCTable> Load_LNP_CSVFile(TableReader& reader) {
    return reader.Read<LobbyNPCTable>("GameTable/LNP", [](Cells& cells, LobbyNPCTable& row) {
        cells.Read(row.m_Index, row.m_NPCType, row.m_ModelingFileName, row.m_illustFileName, row.m_FaceFileName,
                   row.m_isUse, row.m_Name, row.m_Talk);
    });
}

Table<BlackMarketTable> Load_BMK_CSVFile(TableReader& reader) {
    return reader.Read<BlackMarketTable>("GameTable/BMK", [](Cells& cells, BlackMarketTable& row) {
        cells.Read(row.index, row.m_iITMIndex, row.m_iRewardCnt, row.m_iNeedJewel);
    });
}

// Serves both azit tables, whose row types need only share these four member names. The open
// states are not columns: LoadGameTable copies them from the player's record later.
void ReadAzitRow(Cells& cells, auto& row) {
    cells.Read(row.m_Index, row.m_RewardMedal, row.m_Name, row.m_SpriteFileName);
}

Table<AzitTable> Load_AZT_CSVFile(TableReader& reader) {
    return reader.Read<AzitTable>("GameTable/AZT", ReadAzitRow);
}

Table<PrivateAzitTable> Load_PAZT_CSVFile(TableReader& reader) {
    return reader.Read<PrivateAzitTable>("GameTable/PAZT", ReadAzitRow);
}

Table<AngelTable> Load_ANG_CSVFile(TableReader& reader) {
    return reader.Read<AngelTable>("GameTable/ANG", [](Cells& cells, AngelTable& row) {
        cells.Read(row.index, row.m_iGrade, row.m_iBuffType, row.m_iBuffValue, row.m_PerLevelValue, row.m_MaxLevel,
                   row.ItemName, row.IconFileName, row.ModelingFileName);
    });
}

// The level functions search the table by halves.
void CheckLevelOrder(TableReader& reader, const Table<LevelTable>& levels) {
    constexpr int firstDataLine = 2;
    // An empty table passes, as there is no row to test.
    for (int position = 0; position < levels.Size(); ++position) {
        const LevelTable* row = levels.Find(position);
        // Position 0 has no row before it, so the first row only has to be level 1.
        const LevelTable* previous = levels.Find(position - 1);
        // Levels must run 1, 2, 3 without gaps because Find_LVT_Table and LevelRowOf use level - 1
        // as the position. m_iMinExp may repeat but not fall, as the search in GetLevel needs; of
        // two levels with the same start, GetLevel gives the higher.
        if (row && row->m_iLevel == position + 1 && (!previous || previous->m_iMinExp <= row->m_iMinExp)) continue;
        // Ends at the first bad row: a single missing level would put the rows after it out of
        // place too.
        return reader.Fail("GameTable/LVT",
                           Format("line {0}: expected level {1}, starting no lower than the one before",
                                  position + firstDataLine, position + 1));
    }
}

// The odds are one in m_Percent, so the larger number is the rarer prize: 1000 comes before 10.
// The comparison must stay strict, since a sort requires that neither of two equal prizes comes
// before the other.
bool GotchaListPercentSort(const GotchaTable* first, const GotchaTable* second) {
    return first->m_Percent > second->m_Percent;
}

}  // namespace

// A failure does not end the function early: each loader is still called with the same reader,
// whose error is handed over at the end. The caller has to look at the result before it uses the
// tables.
std::optional<std::string> GameTableManager::LoadTables(const std::filesystem::path& resources) {
    TableReader reader(resources);
    m_ITM = Load_ITM_CSVFile(reader);
    m_SHT = Load_SHT_CSVFile(reader);
    m_SDT = Load_SDT_CSVFile(reader);
    m_PET = Load_PET_CSVFile(reader);
    m_SST = Load_SST_CSVFile(reader);
    m_BST = Load_BST_CSVFile(reader);
    m_SKT = Load_SKT_CSVFile(reader);
    m_RNT = Load_RNT_CSVFile(reader);
    m_PSV = Load_PSV_CSVFile(reader);
    m_WPT = Load_WPT_CSVFile(reader);
    m_LVT = Load_LVT_CSVFile(reader);
    m_TKT = Load_TKT_CSVFile(reader);
    m_STT = Load_STT_CSVFile(reader);
    m_ACV = Load_ACV_CSVFile(reader);
    m_CTT = Load_CTT_CSVFile(reader);
    m_GCA = Load_GCA_CSVFile(reader);
    m_EQP = Load_EQP_CSVFile(reader);
    m_SET = Load_SET_CSVFile(reader);
    m_SKN = Load_SKN_CSVFile(reader);
    m_QST = Load_QST_CSVFile(reader);
    m_QIT = Load_QIT_CSVFile(reader);
    m_LNP = Load_LNP_CSVFile(reader);
    m_BMK = Load_BMK_CSVFile(reader);
    m_AZT = Load_AZT_CSVFile(reader);
    m_PAZT = Load_PAZT_CSVFile(reader);
    m_ANG = Load_ANG_CSVFile(reader);
    // Needs the finished m_LVT, so it cannot move above that table's load.
    CheckLevelOrder(reader, m_LVT);
    // The messages are not used before the login, but a broken file should stop the start like any other table.
    MessageTable().Append(reader, ErrorList::FileName);

    // The list points into the rows of m_GCA, so it is rebuilt after that table is assigned.
    // Clearing it first keeps a second load from listing prizes twice or holding on to pointers
    // from the load before.
    m_GotchaList.clear();
    for (GotchaTable& prize : m_GCA) m_GotchaList.push_back(&prize);
    // Stable, so prizes with equal odds keep their order from the file.
    std::ranges::stable_sort(m_GotchaList, GotchaListPercentSort);
    return reader.Error();
}
