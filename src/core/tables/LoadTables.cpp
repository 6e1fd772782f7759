// The columns of every table, in the order of its file.

#include <algorithm>
#include <numeric>

#include "core/tables/ErrorList.h"
#include "core/tables/GameTableManager.h"
#include "core/tables/MessageTable.h"
#include "core/tables/TableReader.h"

namespace {

void RequireCharacterSlot(Cells& cells, int slot) {
    cells.Require(slot >= 0 && slot < PartySize, "a character slot from 0 to 3");
}

void ReadRow(Cells& cells, ItemTable& row) {
    cells.Read(row.index, row.Category, row.m_iGrade, row.ItemName, row.IconFileName, row.ItemDescription);
}

void ReadRow(Cells& cells, ShopTable& row) {
    cells.Read(row.index, row.isShow, row.Category, row.itemname, row.SubTitle, row.needpricetype, row.needprice,
               row.gettype, row.getvalue, row.googlecode, row.ReBuyAble, row.ShopImageName, row.m_UnlockStageIndex,
               row.DisplayPriceText);
}

void ReadRow(Cells& cells, SoundDataTable& row) {
    cells.Read(row.m_iIndex, row.m_SoundFileName, row.m_isBGM, row.m_fDefaultVolume);
}

void ReadRow(Cells& cells, PetTable& row) {
    cells.Read(row.m_Index, row.m_iElementType, row.m_iGrade, row.m_PassiveIndex, row.m_isBoss, row.m_Name,
               row.m_FaceSpriteFileName, row.m_AtkEfffectFileName, row.m_ModelingFileName);
    row.m_ATK = PetTable::BaseATK(row.m_iGrade);
}

void ReadRow(Cells& cells, StageTable& row) {
    constexpr int levelsPerFloor = 2;
    int firstMonster = 0;
    cells.Read(row.m_Index, row.m_DropTryCnt, row.m_iMinLevel, row.m_iSubStageCnt, row.m_iMaxMonsterSpawnCnt,
               firstMonster, row.m_SpawnBossIndex, row.m_DropBoxGrade, row.m_bgFileName, row.m_Name, row.Talk);
    row.m_iMaxLevel = row.m_iMinLevel + levelsPerFloor;
    std::iota(row.m_SpawnNormalMonsterList.begin(), row.m_SpawnNormalMonsterList.end(), firstMonster);
}

void ReadRow(Cells& cells, BossStageTable& row) {
    cells.Read(row.m_Index, row.m_BossType, row.m_SpawnBossIndex, row.m_iBossLevel, row.m_iDropItemIndex,
               row.m_StageGrade, row.m_DropBoxCnt, row.m_NeedBP, row.m_bgFileName, row.m_Name);
}

void ReadRow(Cells& cells, SkillTable& row) {
    cells.Read(row.m_Index, row.m_SlotIndex);
    RequireCharacterSlot(cells, row.m_SlotIndex);
    cells.Read(row.m_iOpenLevel, row.m_DefaultNeedMP, row.m_fDefaultCoolTime, row.m_RuneIndex, row.m_SkillATKMultiple,
               row.m_AniName, row.m_CastingEffectName, row.m_CastingSound, row.m_HitEffectName, row.m_HitSound,
               row.m_AttackCnt, row.m_AttackFrame, row.m_EndFrame, row.m_Name, row.m_Description, row.m_IconFileName,
               row.m_HitBackForce);
    row.m_AutoSkill.fill(1);
}

void ReadRow(Cells& cells, RuneTable& row) {
    cells.Read(row.m_Index, row.m_UnLockLevel, row.m_Name, row.m_Description, row.m_IconFileName);
}

void ReadRow(Cells& cells, PassiveTable& row) {
    cells.Read(row.m_Index, row.m_Type, row.m_DisplayText, row.m_GradeValue, row.m_IconFileName);
}

void ReadRow(Cells& cells, WeaponTable& row) {
    cells.Read(row.index, row.m_iGrade, row.m_iBuffType);
    for (int tier = 0; tier < WeaponTable::TierCount; ++tier)
        cells.Read(row.m_BuffValue[tier], row.m_UnLockLevel[tier]);
    cells.Read(row.ItemName, row.IconFileName);
}

void ReadRow(Cells& cells, LevelTable& row) {
    cells.Read(row.m_iLevel, row.m_iNextLevelNeedExp, row.m_iMinExp, row.m_iMyATK, row.m_iMyHP, row.m_iBossATK,
               row.m_iNormalEnemyHP, row.m_iBossHP, row.m_iNormalMobRewardPoint, row.m_iBossMobRewardPoint);
}

void ReadRow(Cells& cells, TalkTable& row) {
    cells.Read(row.m_Index, row.m_ShowList, row.m_isBG, row.m_UnLockLevel, row.ImageFileName, row.CharName,
               row.m_IconFileName);
}

void ReadRow(Cells& cells, StoryTable& row) {
    cells.Read(row.m_Index, row.m_Help1, row.m_Help2, row.Talk);
}

void ReadRow(Cells& cells, ACVTable& row) {
    cells.Read(row.m_Index, row.m_Value, row.m_Reward, row.m_isShow, row.m_Description, row.m_IconFileName);
}

void ReadRow(Cells& cells, CharTalkTable& row) {
    cells.Read(row.m_iIndex, row.Talk);
}

void ReadRow(Cells& cells, GotchaTable& row) {
    cells.Read(row.m_Index, row.m_DropBoxIndex, row.m_Percent, row.m_Type, row.m_TypeIndex, row.m_RewardCnt,
               row.m_Grade, row.m_IconFileName, row.m_Name, row.m_Description);
}

void ReadRow(Cells& cells, EquipTable& row) {
    cells.Read(row.index, row.m_iGrade, row.m_iSlotType, row.m_iBuffType, row.m_iBuffValue, row.m_PerLevelValue,
               row.m_MaxLevel, row.m_SetIndex, row.ItemName, row.IconFileName);
}

void ReadRow(Cells& cells, SetTable& row) {
    cells.Read(row.index, row.m_iSetIndex, row.m_iSetNum, row.m_iNeedSet, row.m_iMaxSetNum, row.SetName, row.BuffText);
}

void ReadRow(Cells& cells, SkinTable& row) {
    cells.Read(row.index, row.CharType);
    RequireCharacterSlot(cells, row.CharType);
    cells.Read(row.SubType, row.NeedJewel, row.isUse, row.SetName, row.BuffText);
}

void ReadRow(Cells& cells, QuestTable& row) {
    QuestTable_NeedItem& need = row.m_NeedItems;
    cells.Read(row.index, row.QuestType, need.m_Index, need.m_Cnt, need.m_DropPercent, need.m_tempValue,
               row.RewardRunePiece, row.RewardEquipPiece, row.RewardRuby, row.NPCIndex, row.QuestStartFloor,
               row.QuestTitle, row.QuestText, row.RequestText, row.CompleteText);
}

void ReadRow(Cells& cells, QuestItemTable& row) {
    cells.Read(row.index, row.ItemName, row.ItemSpriteFileName);
}

void ReadRow(Cells& cells, LobbyNPCTable& row) {
    cells.Read(row.m_Index, row.m_NPCType, row.m_ModelingFileName, row.m_illustFileName, row.m_FaceFileName,
               row.m_isUse, row.m_Name, row.m_Talk);
}

void ReadRow(Cells& cells, BlackMarketTable& row) {
    cells.Read(row.index, row.m_iITMIndex, row.m_iRewardCnt, row.m_iNeedJewel);
}

void ReadRow(Cells& cells, AzitColumns& row) {
    cells.Read(row.m_Index, row.m_RewardMedal, row.m_Name, row.m_SpriteFileName);
}

void ReadRow(Cells& cells, AngelTable& row) {
    cells.Read(row.index, row.m_iGrade, row.m_iBuffType, row.m_iBuffValue, row.m_PerLevelValue, row.m_MaxLevel,
               row.ItemName, row.IconFileName, row.ModelingFileName);
}

template <class Row>
void Load(TableReader& reader, Table<Row>& table, std::string_view fileName) {
    table = reader.Read<Row>(fileName, [](Cells& cells, Row& row) { ReadRow(cells, row); });
}

// The level functions search the table by halves.
void CheckLevelOrder(TableReader& reader, const Table<LevelTable>& levels) {
    constexpr int firstDataLine = 2;
    for (int position = 0; position < levels.Size(); ++position) {
        const LevelTable* row = levels.Find(position);
        const LevelTable* previous = levels.Find(position - 1);
        if (row && row->m_iLevel == position + 1 && (!previous || previous->m_iMinExp <= row->m_iMinExp)) continue;
        return reader.Fail("GameTable/LVT",
                           Format("line {0}: expected level {1}, starting no lower than the one before",
                                  position + firstDataLine, position + 1));
    }
}

bool GotchaListPercentSort(const GotchaTable* first, const GotchaTable* second) {
    return first->m_Percent > second->m_Percent;
}

}  // namespace

std::optional<std::string> GameTableManager::LoadTables(const std::filesystem::path& resources) {
    TableReader reader(resources);
    Load(reader, m_ITM, "GameTable/ITM");
    Load(reader, m_SHT, "GameTable/SHT");
    Load(reader, m_SDT, "GameTable/SDT");
    Load(reader, m_PET, "GameTable/PET");
    Load(reader, m_SST, "GameTable/SST");
    Load(reader, m_BST, "GameTable/BST");
    Load(reader, m_SKT, "GameTable/SKT");
    Load(reader, m_RNT, "GameTable/RNT");
    Load(reader, m_PSV, "GameTable/PSV");
    Load(reader, m_WPT, "GameTable/WPT");
    Load(reader, m_LVT, "GameTable/LVT");
    Load(reader, m_TKT, "GameTable/TKT");
    Load(reader, m_STT, "GameTable/STT");
    Load(reader, m_ACV, "GameTable/ACV");
    Load(reader, m_CTT, "GameTable/CTT");
    Load(reader, m_GCA, "GameTable/GCA");
    Load(reader, m_EQP, "GameTable/EQP");
    Load(reader, m_SET, "GameTable/SET");
    Load(reader, m_SKN, "GameTable/SKN");
    Load(reader, m_QST, "GameTable/QST");
    Load(reader, m_QIT, "GameTable/QIT");
    Load(reader, m_LNP, "GameTable/LNP");
    Load(reader, m_BMK, "GameTable/BMK");
    Load(reader, m_AZT, "GameTable/AZT");
    Load(reader, m_PAZT, "GameTable/PAZT");
    Load(reader, m_ANG, "GameTable/ANG");
    CheckLevelOrder(reader, m_LVT);
    // The messages are not used before the login, but a broken file should stop the start like any other table.
    MessageTable().Append(reader, ErrorList::FileName);

    m_GotchaList.clear();
    for (GotchaTable& prize : m_GCA) m_GotchaList.push_back(&prize);
    std::ranges::stable_sort(m_GotchaList, GotchaListPercentSort);
    return reader.Error();
}
