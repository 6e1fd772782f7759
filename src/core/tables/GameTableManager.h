#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/CharacterTables.h"
#include "core/tables/GrowthTables.h"
#include "core/tables/ItemTables.h"
#include "core/tables/StageTables.h"
#include "core/tables/Table.h"
#include "core/tables/TownTables.h"
#include "engine/base/Resources.h"
#include "engine/scene/Behaviour.h"

// The game's data. The rows also hold the player's own values for them: counts, ranks and progress.
class GameTableManager : public Behaviour {
public:
    ~GameTableManager() override;

    // Called before the scene starts. The result says what is wrong with the first table that cannot be used.
    [[nodiscard]] std::optional<std::string> LoadTables(const std::filesystem::path& resources = ResourceFolder());

    // Every lookup gives null when there is no such row.
    ItemTable* Find_ITM_Table(int position) { return m_ITM.Find(position); }
    ShopTable* Find_SHT_Table(int position) { return m_SHT.Find(position); }
    PetTable* Find_PET_Table(int position) { return m_PET.Find(position); }
    StageTable* Find_SST_Table(int position) { return m_SST.Find(position); }
    BossStageTable* Find_BST_Table(int position) { return m_BST.Find(position); }
    SkillTable* Find_SKT_Table(int position) { return m_SKT.Find(position); }
    RuneTable* Find_RNT_Table(int position) { return m_RNT.Find(position); }
    PassiveTable* Find_PSV_Table(int position) { return m_PSV.Find(position); }
    WeaponTable* Find_WPT_Table(int position) { return m_WPT.Find(position); }
    EquipTable* Find_EQP_Table(int position) { return m_EQP.Find(position); }
    SetTable* Find_SET_Table(int position) { return m_SET.Find(position); }
    SkinTable* Find_SKN_Table(int position) { return m_SKN.Find(position); }
    QuestTable* Find_QST_Table(int position) { return m_QST.Find(position); }
    LobbyNPCTable* Find_LNP_Table(int position) { return m_LNP.Find(position); }
    AzitTable* Find_AZT_Table(int position) { return m_AZT.Find(position); }
    PrivateAzitTable* Find_PAZT_Table(int position) { return m_PAZT.Find(position); }
    AngelTable* Find_ANG_Table(int position) { return m_ANG.Find(position); }
    ACVTable* Find_ACV_Table(int position) { return m_ACV.Find(position); }
    CategoryTable* Find_CAT_Table(int position) { return m_CAT.Find(position); }
    QuestItemTable* Find_QIT_Table(int position);
    LevelTable* Find_LVT_Table(int level);

    TalkTable* Find_TKT_Table(int index);
    SkinTable* Find_SKN_Sub(int charType, int subType);
    SetTable* Find_SET_Table_Num(int setIndex, int setNum);
    ShopTable* Find_SHT_TableByPackIndex(int packIndex);
    SoundDataTable* Find_SDT_Table(std::string_view name);

    // The level that a cumulative experience gives, the experience that level spans, and how much of it is gained.
    int GetLevel(int64_t exp) const;
    int64_t GetCurLevelMaxExpValue(int64_t exp) const;
    int64_t GetCurLevelExpValue(int64_t exp) const;
    float GetExpGauge(int exp) const;

    Table<ShopTable> m_SHT;
    Table<ItemTable> m_ITM;
    Table<CategoryTable> m_CAT;  // Stays empty.
    Table<SoundDataTable> m_SDT;
    Table<PetTable> m_PET;
    Table<StageTable> m_SST;
    Table<BossStageTable> m_BST;
    Table<LevelTable> m_LVT;
    Table<SkillTable> m_SKT;
    Table<RuneTable> m_RNT;
    Table<PassiveTable> m_PSV;
    Table<WeaponTable> m_WPT;
    Table<TalkTable> m_TKT;
    Table<StoryTable> m_STT;
    Table<ACVTable> m_ACV;
    Table<CharTalkTable> m_CTT;
    Table<GotchaTable> m_GCA;
    Table<EquipTable> m_EQP;
    Table<SetTable> m_SET;
    Table<SkinTable> m_SKN;
    Table<QuestTable> m_QST;
    Table<QuestItemTable> m_QIT;
    Table<LobbyNPCTable> m_LNP;
    Table<BlackMarketTable> m_BMK;
    Table<AzitTable> m_AZT;
    Table<PrivateAzitTable> m_PAZT;
    Table<AngelTable> m_ANG;

    // The rows of m_GCA, rarest first.
    std::vector<GotchaTable*> m_GotchaList;

private:
    void Start() override { LoadGameTable(); }
    // Adds what the rows take from the player's record and local files.
    void LoadGameTable();
    const LevelTable* LevelRowOf(int64_t exp) const;
};
