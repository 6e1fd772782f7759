/*
 * Runs the player's side of a fight as one figure whose numbers come from the MyStat of the
 * current slot. Each frame fades the background push and, when the swing turn comes, tries a
 * normal attack. Hits dealt leave through Strike for the enemy; hits taken arrive in AddDamage,
 * which lowers HP and ends the stage once it is zero. A change of character raises m_isAttacking,
 * and normal attacks wait until a timer lowers it again.
 */
#include "battle/actors/MyCharManager.h"

#include "battle/EnemyStat.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/actors/AngelCharManager.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/effects/DamageTextManager.h"
#include "battle/effects/EffectPack.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "growth/gear/GearStat.h"

namespace {

constexpr float PushLeftAfterFrame = 0.5f;
constexpr float PauseBeforeDash = 0.5f;
constexpr float SwitchAppearTime = 0.2f;
constexpr float SwitchEndTime = 0.4f;

}  // namespace

void MyCharManager::Describe(Schema<MyCharManager>& schema) {
    schema.FIELD(m_Animator).FIELD(m_DashEffect).FIELD(m_HitEffect);
}

MyStat& MyCharManager::CurrentStat() const {
    return *Main::m_MyStat[m_CurSlotIndex];
}

void MyCharManager::ResetForStage() {
    m_fHitBgforce = 0;
    m_Animator->GetNode().SetPosition({});
    // An effect that is left on would play again when the fighters are next shown.
    m_DashEffect->SetActive(false);
    m_HitEffect->SetActive(false);
    SkillEffects().StopEffects();
}

void MyCharManager::Update() {
    // The push halves once a frame, so one of 8 scrolls the background by 4, then 2, then 1.
    m_fHitBgforce *= PushLeftAfterFrame;
    Main::m_StageWindow->BackGroundScroll(m_fHitBgforce);
    m_AutoAttackUpdateTime += Time::Delta();
    if (TakeSwingTurn()) NormalAttack();
}

void MyCharManager::ChangeCurSlotIndex(int slot) {
    SetAnimation("disappear", 0);
    m_CurSlotIndex = slot;
    // CurrentStat() looks up m_CurSlotIndex, so the slot has to change first, or the speed and the
    // flag would go to the character who leaves.
    SetPlaybackSpeed(CurrentStat().m_AttackSpeed);
    CurrentStat().m_isAttacking = true;
    Invoke(SwitchAppearTime, [this] { appear(); });
    Invoke(SwitchEndTime, [this] { appearend(); });
}

void MyCharManager::appearend() {
    CurrentStat().m_isAttacking = false;
}

void MyCharManager::SetAnimation(std::string_view action, float start) {
    if (action == "idle" || action == "run") Main::m_AngelCharManager->SetAnimation(action);
    PlayAction(action, start);
}

void MyCharManager::Revival() {
    CurrentStat().ResetHP();
}

void MyCharManager::NormalAttack() {
    MyStat& stat = CurrentStat();
    if (!Main::m_StageManager->IsPlaying() || stat.m_isAttacking || !Main::m_EnemyStat->isAlive()) return;

    // The pause has to be taken before m_LastAttackTime is overwritten below. A pause of 0.7
    // seconds replays the dash, one of 0.3 does not.
    const auto pause = static_cast<float>(Time::Game() - stat.m_LastAttackTime);
    if (pause > PauseBeforeDash) Replay(*m_DashEffect);
    Main::m_UserData->MinAttackTime = std::min(Main::m_UserData->MinAttackTime, pause);
    stat.m_LastAttackTime = Time::Game();
    Swing();
}

void MyCharManager::AddDamage(const SkillTable* skill, float damage) {
    StageManager& stage = *Main::m_StageManager;
    // The smallest hit is noted before the state check, so a hit that comes while the stage is not
    // playing still counts here, though it costs no HP.
    Main::m_UserData->MinDamage = std::min(Main::m_UserData->MinDamage, damage);
    if (!stage.IsPlaying()) return;
    if (stage.m_isPvPStage) m_fHitBgforce -= PushOf(skill);

    MyStat& stat = CurrentStat();
    // m_Damgam divides the hit: 300 damage at 1.5 costs 200 HP, and the number shown is this
    // reduced loss.
    const float loss = damage / stat.m_Damgam;
    stat.AddHP(-loss);
    Main::m_SFXManager->PlaySound(Blow::HeavySound);
    Replay(*m_HitEffect);
    Main::m_MyDamageTextManager->AddDamageText(ToInt(loss), false);
    if (stat.m_CurHP == 0) stage.SetState(STAGESTATE::GAMEOVER);
}

Fighter::Hero MyCharManager::HeroIn(int slot) const {
    MyStat& stat = *Main::m_MyStat[slot];
    return {stat, stat.m_CurAttackStr, stat.m_AttackSpeed, stat.m_CurCriPer, Main::m_UserData->m_CurSkinIndex[slot]};
}

void MyCharManager::Strike(const SkillTable* skill, float damage, bool isCritical) {
    // The numbers of a skill's many hits all keep the plain style.
    Main::m_MonsterCharManager->AddDamage(skill, damage, isCritical ? Blow::CriticalEffect : Blow::Effect,
                                          isCritical ? Blow::HeavySound : Blow::Sound, isCritical && !skill);
}

EffectPack& MyCharManager::SkillEffects() const {
    return *Main::m_EffectPack;
}

bool MyCharManager::HasActiveSet(int set) const {
    return Main::m_EquipStat->isExistActiveSet(m_CurSlotIndex, set);
}

BattlePet& MyCharManager::Pet() const {
    return *Main::m_PetCharManager;
}
