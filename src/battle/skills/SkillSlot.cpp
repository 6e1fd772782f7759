/*
 * Decides whether a skill can be cast, shows that state and fires it. The base class holds the
 * rules and the display; the two subclasses supply the cool-down, level and stat of their side.
 * Update redraws a bound slot from the shared row, so a change made elsewhere shows up without a
 * call. A click goes through TryToPay, and only a paid cast reaches the executor with the same
 * index.
 */
#include "battle/skills/SkillSlot.h"

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/skills/Skill00.h"
#include "battle/skills/StageSkillManager.h"
#include "core/Game.h"
#include "core/progress/ACVWindow.h"

void SkillSlotBase::Describe(Schema<SkillSlotBase>& schema) {
    schema.FIELD(m_BtnObj).FIELD(m_SkillSprite).FIELD(m_LeftCoolTimeLabel).FIELD(m_LeftCoolTimeGauge);
    schema.FIELD(m_LockObj).FIELD(m_OpenLevelLabel).FIELD(m_NoMPMaskObj).OPTIONAL_FIELD(m_NeedMPLabel);
}

void SkillSlotBase::SetData(SkillTable& skill) {
    m_pSKT = &skill;
    m_SkillSprite->SetSprite(skill.m_IconFileName);
    if (m_NeedMPLabel) m_NeedMPLabel->SetText(ToText(skill.m_DefaultNeedMP));
    m_OpenLevelLabel->SetText(ErrorList::Message(Text::SkillOpensAtLevel, skill.m_iOpenLevel));
    Refresh();
}

void SkillSlotBase::ClearCoolTime() {
    // The cool-down is a reference into the row, so this clears it for the other slots showing the
    // skill too.
    if (m_pSKT) LeftCoolTime() = 0;
}

void SkillSlotBase::Update() {
    if (m_pSKT) Refresh();
}

void SkillSlotBase::Refresh() {
    const float left = LeftCoolTime();
    const bool isCooling = left > 0;
    const bool isUnlocked = IsUnlocked();
    // Want of MP is shown only once the skill is open and cooled down. With 20 MP and a cost of
    // 30, a cooling skill keeps its button, and the mask replaces it when the cool-down ends.
    const bool lacksMP = isUnlocked && !isCooling && !IsAffordable();
    // With 3 of 12 seconds left the gauge stands at 0.25.
    m_LeftCoolTimeGauge->SetValue(isCooling ? left / FullCoolTime() : 0);
    m_LeftCoolTimeLabel->SetText(isCooling ? Format("{0:N0}", left) : "");
    m_LockObj->SetActive(!isUnlocked);
    // A locked skill's cost would show through its lock, under the level that opens it.
    if (m_NeedMPLabel) m_NeedMPLabel->SetActive(isUnlocked);
    m_NoMPMaskObj->SetActive(lacksMP);
    m_BtnObj->SetActive(isUnlocked && !lacksMP);
}

bool SkillSlotBase::IsUnlocked() const {
    return CasterLevel() >= m_pSKT->m_iOpenLevel;
}

bool SkillSlotBase::IsAffordable() const {
    return m_pSKT->m_DefaultNeedMP <= Caster().m_CurMP;
}

bool SkillSlotBase::IsReady() const {
    // The row is tested first because the other checks read it. The cool-down is run down without
    // a floor, so it may be below zero here.
    return m_pSKT && LeftCoolTime() <= 0 && IsAffordable() && IsUnlocked();
}

bool SkillSlotBase::TryToPay() {
    // One cast at a time: a caster still in a move is turned away before anything is taken.
    if (!Main::m_StageManager->IsPlaying() || !IsReady() || Caster().m_isAttacking) return false;
    LeftCoolTime() = FullCoolTime();
    Caster().AddMP(-m_pSKT->m_DefaultNeedMP);
    return true;
}

void SkillSlot::Describe(Schema<SkillSlot>& schema) {
    schema.Include<SkillSlotBase>().OPTIONAL_FIELD(m_AutoSkillToggle).HANDLER(ClickBtn).HANDLER(ClickAutoSkill);
}

void SkillSlot::ClickBtn() {
    if (!TryToPay()) return;
    // Executors are stored by row index, not by the position of the slot on screen.
    Main::m_MyStageSkillManager->m_Skill00[m_pSKT->m_Index]->UseSkill();
    Main::m_MyStat[m_pSKT->m_SlotIndex]->m_UseSkillIndex = m_pSKT->m_Index;
    Main::m_ACVWindow->AddACVCnt(Achievement::SkillsFired, 1);
}

void SkillSlot::ClickAutoSkill() {
    // The choice is written into the skill's row under the current stage type, so each type of
    // stage keeps its own.
    if (m_pSKT) AutoSwitch() = m_AutoSkillToggle->IsOn() ? 1 : 0;
}

bool SkillSlot::IsAutomatic() const {
    return m_pSKT && AutoSwitch() == 1;
}

int& SkillSlot::AutoSwitch() const {
    return m_pSKT->m_AutoSkill[static_cast<int>(Main::m_StageManager->m_StageType)];
}

void SkillSlot::UpdatePickPoint() {
    // Zero keeps a skill that can't be cast out of the sum in PickPointOf.
    m_PickPoint = IsReady() ? m_pSKT->m_SkillATKMultiple : 0;
}

// The stage type changes in the middle of a fight when the boss is called, and the switch with it.
void SkillSlot::Refresh() {
    SkillSlotBase::Refresh();
    if (!m_AutoSkillToggle) return;
    m_AutoSkillToggle->SetActive(IsUnlocked());
    m_AutoSkillToggle->SetOn(IsAutomatic());
}

float& SkillSlot::LeftCoolTime() const {
    return m_pSKT->m_fLeftMyCoolTime;
}

float SkillSlot::FullCoolTime() const {
    return m_pSKT->GetMyCoolTime();
}

int SkillSlot::CasterLevel() const {
    // Levels aren't stored for the party; they are worked out from the experience of the skill's
    // owner.
    return Main::m_GameTableManager->GetLevel(Main::m_UserData->m_CurExp[m_pSKT->m_SlotIndex]);
}

FighterStat& SkillSlot::Caster() const {
    return *Main::m_MyStat[m_pSKT->m_SlotIndex];
}

void EnemySkillSlot::ClickBtn() {
    if (TryToPay()) Main::m_EnemyStageSkillManager->m_Skill00[m_pSKT->m_Index]->UseSkill();
}

float& EnemySkillSlot::LeftCoolTime() const {
    return m_pSKT->m_fLeftEnemyCoolTime;
}

float EnemySkillSlot::FullCoolTime() const {
    return m_pSKT->GetEnemyCoolTime();
}

int EnemySkillSlot::CasterLevel() const {
    return Main::m_EnemyStat->m_PvPData.m_iLevel[m_pSKT->m_SlotIndex];
}

FighterStat& EnemySkillSlot::Caster() const {
    // The opponent has one stat for all their characters, while the level above is kept per
    // character.
    return *Main::m_EnemyStat;
}
