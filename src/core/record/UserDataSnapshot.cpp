// The party's stats as other players get them.

#include "battle/MyStat.h"
#include "core/Main.h"
#include "core/record/StateText.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"
#include "growth/gear/GearStat.h"

// The skins stay 0: opponents always fight in their first ones.
std::string UserData::CreateMyPvPDataString() const {
    // Members neither named here nor set below keep PvPData's defaults. The name, id and spawn
    // character come from the record, the stats from the live party in Main.
    PvPData snapshot{.m_UserNickName = m_NickName, .m_ID = m_RecomCode, .m_SpawnCharIndex = m_PvPSpawnIndex};
    for (int slot = 0; slot < PartySize; ++slot) {
        const MyStat& stat = *Main::m_MyStat[slot];
        snapshot.m_PvPATK[slot] = stat.m_CurAttackStr;
        snapshot.m_PvPHP[slot] = stat.m_MaxHP;
        snapshot.m_PvPAS[slot] = stat.m_AttackSpeed;
        snapshot.m_PvPMaxMP[slot] = stat.m_MaxMP;
        // A divisor, not a time: GetEnemyCoolTime divides the skill's default time by it, as
        // GetMyCoolTime does with m_SkillCool.
        snapshot.m_PvPCool[slot] = stat.m_SkillCool;
        snapshot.m_PvPCri[slot] = stat.m_CurCriPer;
        snapshot.m_PvPDamgam[slot] = stat.m_Damgam;
        snapshot.m_iLevel[slot] = stat.m_iLevel;
    }
    snapshot.m_PvPActiveSetIndex = Main::m_EquipStat->m_CurActiveSetIndex;
    // Without such an angel, m_AngelIndex keeps its default.
    if (const auto angel = FindAngel(m_CurSelectedAngelIndex)) snapshot.m_AngelIndex = angel->m_ANGIndex;
    return snapshot.ToStateText();
}

std::string UserData::CreateMyLobbyCharStatDataString() const {
    const SkinTable* skin = Main::m_GameTableManager->Find_SKN_Table(m_CurSelectedSkinIndex);
    // The selected skin picks the character: CharType 2 sends the stats of slot 2. No skin row
    // means slot 0, and the clamp keeps the index inside the party.
    const MyStat& stat = *Main::m_MyStat[skin ? std::clamp(skin->CharType, 0, PartySize - 1) : 0];
    return StateText(stat.m_CurAttackStr, stat.m_MaxHP, stat.m_AttackSpeed, stat.m_MaxMP, stat.m_SkillCool,
                     stat.m_CurCriPer, stat.m_Damgam, stat.m_iLevel) +
           ',';
}
