#include "battle/MyStat.h"

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/hud/MyHPBar.h"
#include "battle/hud/StageWindow.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "growth/gear/GearStat.h"
#include "growth/pets/PetStat.h"

namespace {

constexpr float JewelSkinAttack = 100;
constexpr float PvPAttackFactor = 0.05f;

struct SetBonus {
    int set;
    float attack;
    float maxHP;
};

constexpr SetBonus SetBonuses[] = {{0, 500, 5000}, {2, 500, 5000}, {5, 500, 5000}, {9, 2000, 15000}, {11, 2000, 10000}};

float Factor(float bonusPercent) {
    return bonusPercent / 100 + 1;
}

// A character shows on its own bar, and on the large one while it is the one that fights. The bars are named before the
// calls: g++ 12's type check of a call through a member pointer on a longer expression checks the wrong object.
void RefreshBars(int slot, void (MyHPBar::*refresh)()) {
    MyHPBar& own = *Main::m_MyHPBar[slot];
    MyHPBar& large = *Main::m_StageWindow->m_CurCharHPBar;
    (own.*refresh)();
    (large.*refresh)();
}

}  // namespace

void MyStat::Describe(Schema<MyStat>& schema) {
    schema.FIELD(m_SlotIndex);
}

void MyStat::ResetStat() {
    Main::m_PetStat->UpdateStat();
    Main::m_WeaponStat->UpdateStat();
    Main::m_EquipStat->UpdateStat();
    Main::m_AngelStat->UpdateStat();

    m_iLevel = Main::m_GameTableManager->GetLevel(Main::m_UserData->m_CurExp[m_SlotIndex]);
    SumAttackAndHP();
    SumFactors();
    m_CurHP = std::min(m_CurHP, m_MaxHP);
    if (Main::m_StageManager->m_isPvPStage) m_CurAttackStr *= PvPAttackFactor;
    RefreshBars(m_SlotIndex, &MyHPBar::Reset);
}

void MyStat::SumAttackAndHP() {
    const int slot = m_SlotIndex;
    const LevelTable& level = LevelRow(m_iLevel);
    m_CurAttackStr = Main::m_PetStat->m_AddATK[slot] + level.m_iMyATK + Main::m_WeaponStat->fAddATK[slot] +
                     Main::m_EquipStat->fAddATK[slot] + Main::m_AngelStat->fAddATK;
    m_MaxHP = Main::m_PetStat->m_AddHP[slot] + level.m_iMyHP + Main::m_WeaponStat->fAddHP[slot] +
              Main::m_EquipStat->fAddHP[slot] + Main::m_AngelStat->fAddHP;

    for (const SkinTable& skin : Main::m_GameTableManager->m_SKN) {
        if (skin.m_isBuy > 0 && skin.NeedJewel > 0 && skin.CharType == slot) m_CurAttackStr += JewelSkinAttack;
    }
    for (const SetBonus& bonus : SetBonuses) {
        if (!Main::m_EquipStat->isExistActiveSet(slot, bonus.set)) continue;
        m_CurAttackStr += bonus.attack;
        m_MaxHP += bonus.maxHP;
    }
}

void MyStat::SumFactors() {
    const int slot = m_SlotIndex;
    const WeaponStat& weapons = *Main::m_WeaponStat;
    const EquipStat& equipment = *Main::m_EquipStat;
    const AngelStat& angel = *Main::m_AngelStat;
    m_AttackSpeed =
        Factor(Main::m_PetStat->m_AddAS[slot] + weapons.fAddAS[slot] + equipment.fAddAS[slot] + angel.fAddAS);
    m_SkillCool = Factor(weapons.fAddCoolTime[slot] + equipment.fAddCoolTime[slot] + angel.fAddCoolTime);
    m_CurCriPer = Factor(weapons.fAddCri[slot] + equipment.fAddCri[slot] + angel.fAddCri);
    m_Damgam = Factor(weapons.fAddDemgam[slot] + equipment.fAddDemgam[slot] + angel.fAddDemgam);
}

void MyStat::SetMaxMP() {
    const int slot = m_SlotIndex;
    m_MaxMP = std::trunc(Main::m_PetStat->m_AddMP[slot] + BaseMP + Main::m_WeaponStat->fAddMP[slot] +
                         Main::m_EquipStat->fAddMP[slot] + Main::m_AngelStat->fAddMP);
    m_CurMP = m_MaxMP;
    RefreshBars(slot, &MyHPBar::UpdateMPGauge);
}

void MyStat::ResetHP() {
    m_CurHP = m_MaxHP;
    SetMaxMP();
    RefreshBars(m_SlotIndex, &MyHPBar::UpdateHPBar);
    Main::m_MyStageSkillManager->Reset();
}

void MyStat::AddHP(float amount) {
    if (m_CurHP == 0) return;
    m_CurHP = std::min(std::max(0.f, m_CurHP + amount), m_MaxHP);
    RefreshBars(m_SlotIndex, &MyHPBar::UpdateHPBar);
}

void MyStat::AddMP(float amount) {
    FighterStat::AddMP(amount);
    RefreshBars(m_SlotIndex, &MyHPBar::UpdateMPGauge);
}

// Like every other step of a fight, the regeneration waits while nobody fights. The buffs run for their time
// whatever happens, or one started at the end of a fight would still be there for the next.
void MyStat::Update() {
    if (Main::m_StageManager->IsPlaying()) return Recover(m_MaxHP);
    WearOffBuffs();
}

float MyStat::GetAddMPValue() {
    constexpr int ManaSkill = 3;
    constexpr int ManaRune = 3;
    const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(ManaSkill);
    return skill && skill->m_UseRuneArrayIndex == ManaRune ? 2 : 1;
}
