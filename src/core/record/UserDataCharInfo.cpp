// The character info text: the 80 values of the record that are no list.

#include "core/Main.h"
#include "core/record/StateText.h"
#include "core/record/UserData.h"
#include "core/tables/GameTableManager.h"
#include "lobby/field/RaidBossManager.h"

namespace {

// Values 0 to 47, which every text has.
void TransferBase(auto& text, UserData& user) {
    // These are written, but what is read of them is dropped.
    auto decks = user.m_CurSelectedDeckIndex;
    int reserved = 0;
    int language = user.m_SelectedLanguageIndex;

    text.Values(user.m_Point, user.m_HaveJewel, user.m_CurStageIndex, user.m_CurExp, decks, reserved);
    for (int position = 0; position < PartySkillCount; ++position) {
        SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(position);
        int noRune = SkillTable::NoRune;
        text.Values(skill ? skill->m_UseRuneArrayIndex : noRune);
    }
    text.Values(user.m_SelectedPetIndex, user.m_PetGiftCnt, language, user.m_LastMakeWeaponID, user.m_LastPauseTime,
                user.m_GetPauseTimeRewardPoint, user.m_MaxClearStageIndex, user.m_CurSubStageIndex, user.m_CurBP,
                user.m_LastGetAdsTime, user.m_NextGetLevelReward, user.m_LastGetBPTime, user.m_MaxClearBossStageIndex,
                user.m_LobbyCharIndex, user.m_LobbyBGIndex, user.m_FaceBookRubyEventState, user.m_fSppedAdsTime);
}

// Values 48 to 79. New values go at the end, so that older texts can still be read.
void TransferAdditions(auto& text, UserData& user) {
    const auto& raids = Main::m_RaidBossManager;
    text.Optional(user.GiftBoxResetDay);
    text.Optional(user.m_LeftBoxCnt);
    text.Optional(user.m_AddGiftBoxCnt);
    text.Optional(user.m_RunePoint);
    text.Optional(user.m_LastMakeEquipID);
    text.Optional(user.m_WeaponPoint);
    text.Optional(user.m_iTimeRankingEndCoolTime);
    text.Optional(user.m_iInfinityRankingEndCoolTime);
    text.Optional(user.m_iPvPEndCoolTime);
    text.Optional(user.m_CurSkinIndex, user.m_CurSelectedSkinIndex);
    text.Optional(user.m_iTournament2EndCoolTime, user.m_iTournament4EndCoolTime);
    text.Optional(user.m_iTournament3EndCoolTime);
    text.Optional(user.m_PlayTime);
    text.Optional(user.m_AddMaxLevel);
    text.Optional(user.m_LeftRaidBoxCnt);
    text.Optional(raids[0]->m_CurBossHP, raids[1]->m_CurBossHP, raids[2]->m_CurBossHP, raids[3]->m_CurBossHP,
                  raids[4]->m_CurBossHP);
    text.Optional(user.m_LastMakeAngelID);
    text.Optional(user.m_CurSelectedAngelIndex);
    text.Optional(user.m_CurSelectedAngelName);
    text.Optional(user.m_AngelPoint);
}

}  // namespace

std::string UserData::CreateCharInfoString() {
    StateWriter writer;
    TransferBase(writer, *this);
    TransferAdditions(writer, *this);
    return writer.Text();
}

bool UserData::LoadMyCharInfoState(std::string_view text) {
    if (text.empty()) {
        m_Point = m_HaveJewel = m_RunePoint = m_WeaponPoint = m_AngelPoint = 0;
    } else {
        StateReader reader(text);
        TransferBase(reader, *this);
        TransferAdditions(reader, *this);
        // No balance is below nothing, whatever a damaged record says, even one that stops short of its end.
        for (int64_t* balance : {&m_Point, &m_HaveJewel, &m_RunePoint, &m_WeaponPoint, &m_AngelPoint}) {
            *balance = std::max<int64_t>(*balance, 0);
        }
        m_CurBP = std::max(m_CurBP, 0);
        if (!reader.IsGood()) return false;
        m_CurSelectedDeckIndex = {0, 1, 2, 3};
        SetBP(m_CurBP);
    }
    // The setters bring the counters up to date.
    SetPoint(m_Point);
    SetJewel(m_HaveJewel);
    SetRunePoint(m_RunePoint);
    SetWeaponPoint(m_WeaponPoint);
    SetAngelPoint(m_AngelPoint);
    return true;
}
