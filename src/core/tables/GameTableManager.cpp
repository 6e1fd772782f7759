/*
 * Finds rows in the loaded tables and turns cumulative experience into levels. LoadTables must
 * have filled the tables before Start runs LoadGameTable, which copies the player's azit states
 * into the rows. Lookups by something other than position test the rows with a condition. The
 * experience functions all rely on GetLevel, so they agree on the level.
 */
#include "core/tables/GameTableManager.h"

#include <algorithm>

#include "battle/TutorialManager.h"
#include "core/Main.h"
#include "core/record/UserData.h"
#include "core/tables/ErrorList.h"
#include "engine/base/Log.h"

// The messages are static, and must not outlive their game.
GameTableManager::~GameTableManager() {
    ErrorList::Clear();
}

void GameTableManager::LoadGameTable() {
    const UserData& user = *Main::m_UserData;
    // Either table may be shorter than AzitCount; positions without a row are passed over.
    for (int position = 0; position < AzitCount; ++position) {
        if (AzitTable* row = Find_AZT_Table(position)) row->m_AzitOpenState = user.m_AzitOpenState[position];
        if (PrivateAzitTable* row = Find_PAZT_Table(position)) {
            row->m_PrivateAzitOpenState = user.m_PrivateAzitOpenState[position];
        }
    }
    Main::m_TutorialManager->LoadShowStateFile();
}

QuestItemTable* GameTableManager::Find_QIT_Table(int position) {
    // Answered ahead of the log line, so -1 does not show up there.
    if (position == -1) return nullptr;
    Log::Debug("Find_QIT_Table {0}", position);
    return m_QIT.Find(position);
}

LevelTable* GameTableManager::Find_LVT_Table(int level) {
    return level < 1 ? nullptr : m_LVT.Find(level - 1);
}

TalkTable* GameTableManager::Find_TKT_Table(int index) {
    return m_TKT.FindIf([&](const TalkTable& row) { return row.m_Index == index; });
}

SkinTable* GameTableManager::Find_SKN_Sub(int charType, int subType) {
    return m_SKN.FindIf([&](const SkinTable& row) { return row.CharType == charType && row.SubType == subType; });
}

SetTable* GameTableManager::Find_SET_Table_Num(int setIndex, int setNum) {
    return m_SET.FindIf([&](const SetTable& row) { return row.m_iSetIndex == setIndex && row.m_iSetNum == setNum; });
}

ShopTable* GameTableManager::Find_SHT_TableByPackIndex(int packIndex) {
    return m_SHT.FindIf([&](const ShopTable& row) { return row.gettype == packIndex; });
}

SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view name) {
    return m_SDT.FindIf([&](const SoundDataTable& row) { return row.m_SoundFileName == name; });
}

// Finds the first level not yet reached and steps back one. With starts at 0, 100 and 300, an
// experience of 100 gives level 2 and 5000 gives level 3. An empty table, or a value below the
// first start, gives 1. The search needs m_iMinExp in ascending order.
int GameTableManager::GetLevel(int64_t exp) const {
    const auto firstUnreached = std::ranges::upper_bound(m_LVT, exp, {}, &LevelTable::m_iMinExp);
    return firstUnreached == m_LVT.begin() ? 1 : std::prev(firstUnreached)->m_iLevel;
}

const LevelTable* GameTableManager::LevelRowOf(int64_t exp) const {
    return m_LVT.Find(GetLevel(exp) - 1);
}

int64_t GameTableManager::GetCurLevelMaxExpValue(int64_t exp) const {
    const LevelTable* row = LevelRowOf(exp);
    return row ? row->m_iNextLevelNeedExp : 0;
}

int64_t GameTableManager::GetCurLevelExpValue(int64_t exp) const {
    const LevelTable* row = LevelRowOf(exp);
    return row ? exp - row->m_iMinExp : 0;
}

float GameTableManager::GetExpGauge(int exp) const {
    const int64_t span = GetCurLevelMaxExpValue(exp);
    // A span of 0, which an empty table also gives, must not reach the division. At 150, in a
    // level that starts at 100 and spans 200, the gauge is 0.25.
    return span == 0 ? 0 : static_cast<float>(GetCurLevelExpValue(exp)) / static_cast<float>(span);
}
