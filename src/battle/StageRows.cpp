/*
 * Turns a saved position or a level into a table row by clamping it to the table, so callers get a
 * reference without a null check.
 */
#include "battle/StageRows.h"

#include "core/Game.h"

namespace {

template <class Row>
const Row& NearestRow(const Table<Row>& table, int position) {
    // Static, because the returned reference must outlive the call.
    static const Row Blank;
    // An empty table clamps to position 0, finds no row and gives the blank one.
    const Row* row = table.Find(std::max(0, std::min(position, table.Size() - 1)));
    return row ? *row : Blank;
}

}  // namespace

const StageTable& CurrentFloor() {
    return NearestRow(Main::m_GameTableManager->m_SST, Main::m_UserData->m_CurStageIndex);
}

const BossStageTable& CurrentSpecialBoss() {
    return NearestRow(Main::m_GameTableManager->m_BST, Main::m_UserData->m_CurBossStageIndex);
}

const LevelTable& LevelRow(int level) {
    // Levels count from 1 and rows from 0.
    return NearestRow(Main::m_GameTableManager->m_LVT, std::max(level, 1) - 1);
}

const PetTable& MonsterRow(int position) {
    return NearestRow(Main::m_GameTableManager->m_PET, position);
}
