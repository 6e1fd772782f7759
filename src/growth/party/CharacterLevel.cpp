#include "growth/party/CharacterLevel.h"

#include "core/Game.h"

int CharacterLevel(int slot) {
    return Main::m_GameTableManager->GetLevel(Main::m_UserData->m_CurExp[slot]);
}

int MaxCharacterLevel(int slot) {
    return SaturatingAdd(BaseLevelCap, Main::m_UserData->m_AddMaxLevel[slot]);
}

bool IsAtMaxLevel(int slot) {
    return CharacterLevel(slot) >= MaxCharacterLevel(slot);
}

void RaiseAccountExp(int slot) {
    UserData& user = *Main::m_UserData;
    user.m_MaxExp = std::max(user.m_MaxExp, user.m_CurExp[slot]);

    // A rebirth takes the experience away, but only one at the cap raises the cap.
    if (user.m_AddMaxLevel[slot] <= 0) return;
    if (const LevelTable* oldCap = Main::m_GameTableManager->Find_LVT_Table(MaxCharacterLevel(slot) - 1)) {
        user.m_MaxExp = std::max(user.m_MaxExp, oldCap->m_iMinExp);
    }
}
