/*
 * Runs whatever stands against the party: a table monster, a boss or another player's character.
 * The Create methods choose a row and a level, and Spawn_Monster or Spawn_EnemyChar sets up the
 * model, EnemyStat and the labels. Monsters walk in through Update and strike on BossAttack's
 * timer, while an opponent stands still and swings through Fighter. Hits come in by AddDamage,
 * which lowers the health in EnemyStat and ends the stage when it runs out.
 */
#include "battle/actors/MonsterCharManager.h"

#include "battle/EnemyStat.h"
#include "battle/Ladder.h"
#include "battle/MyStat.h"
#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/actors/HeroModel.h"
#include "battle/actors/MyCharManager.h"
#include "battle/actors/PetCharManager.h"
#include "battle/effects/DamageTextManager.h"
#include "battle/effects/EffectPack.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "battle/hud/MonsterHPBar.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "ui/IDManager.h"

namespace {

constexpr float NormalScale = 70;
constexpr float BossScale = 90;
// For an ordinary monster that a stage uses as its boss; it is drawn larger than a real one.
constexpr float MonsterAsBossScale = 110;

constexpr float EntryX = 250;
constexpr float NearestX = -80;
constexpr float FarthestKnockX = 50;
constexpr float OpponentX = -67;
constexpr float WalkSpeed = 100;
constexpr float KnockDistance = 40;

constexpr int FirstWeeklyBoss = 42;
constexpr int WeeklyBossCount = 7;
constexpr int WeeklyBossLevel = 100;

constexpr float SwingTime = 0.5f;
constexpr int GodModePercent = 3;
constexpr float GodModeTime = 2;

constexpr std::string_view DeathSound = "Poisonball_MissleExplosion";

// One rune keeps monsters from swinging while a certain skill is being cast.
bool IsPartyEvading() {
    constexpr int EvadingSkill = 2;
    constexpr int RuneSkill = 1;
    constexpr int EvadingRune = 1;
    const MyStat& hero = Main::m_MyCharManager->CurrentStat();
    // The rune is looked up in the row of skill 1, while the skill that must be under way is 2.
    const SkillTable* runeSkill = Main::m_GameTableManager->Find_SKT_Table(RuneSkill);
    return hero.m_isAttacking && hero.m_UseSkillIndex == EvadingSkill && runeSkill &&
           runeSkill->m_UseRuneArrayIndex == EvadingRune;
}

}  // namespace

void MonsterCharManager::Describe(Schema<MonsterCharManager>& schema) {
    schema.FIELD(m_ModelingRoot).FIELD(m_GuardEffectObj).FIELD(m_StunEffectObj);
    schema.FIELD(m_ImpactRoot).FIELD(m_HitEffectPack).FIELD(m_DieEffectObj).FIELD(m_SkillEffectPack);
}

void MonsterCharManager::ResetForStage() {
    RemoveInstant();
    m_DieEffectObj->SetActive(false);
    m_HitEffectPack->StopEffects();
    m_SkillEffectPack->StopEffects();
}

// Guard and stun are flags in EnemyStat, not part of the model, so they are cleared along with it.
// Otherwise the next enemy would inherit them.
void MonsterCharManager::RemoveInstant() {
    IDManager::ClearSubObj(*m_ModelingRoot);
    EndGodMode();
    EndStun();
}

void MonsterCharManager::CreateNormalMonster() {
    int monsterIndex = 0;
    int level = 0;
    Main::m_StageManager->GetNextNormalMonsterIndex(monsterIndex, level);
    Spawn_Monster(monsterIndex, level, false);
}

void MonsterCharManager::CreateNormalBossMonster() {
    Spawn_Monster(CurrentFloor().m_SpawnBossIndex, CurrentFloor().m_iMaxLevel, true);
}

void MonsterCharManager::CreateSpecialBossMonster() {
    Spawn_Monster(CurrentSpecialBoss().m_SpawnBossIndex, CurrentSpecialBoss().m_iBossLevel, true);
}

void MonsterCharManager::CreateRankingBossMonster() {
    // The bosses take turns by week: week 10 gives 42 + 10 % 7 = 45.
    Spawn_Monster(FirstWeeklyBoss + Main::m_UserData->m_iWeek % WeeklyBossCount, WeeklyBossLevel, true);
}

void MonsterCharManager::CreateRankingBossMonster2() {
    // The chain passes false, so its bosses appear at the normal scale.
    Spawn_Monster(Main::m_UserData->m_SpawnRankingBoss2Index, Main::m_UserData->m_SpawnRankingBoss2Level, false);
}

void MonsterCharManager::Spawn_Monster(int monsterIndex, int level, bool isBoss) {
    const PetTable& monster = MonsterRow(monsterIndex);
    const float bossScale = monster.m_isBoss ? BossScale : MonsterAsBossScale;
    // This field is the monster's x position. Update writes it to the node each frame, so it must
    // start at the entry point too, or the monster would jump to where the last one stood.
    m_fHickBackForce = EntryX;
    ShowModel(monster.m_ModelingFileName, isBoss ? bossScale : NormalScale, EntryX);
    SetAnimation("appear");
    Main::m_EnemyStat->Init(level);
    Main::m_EnemyStat->m_CurElement = monster.m_iElementType;
    Main::m_MonsterHPBar->Init(monster);
}

void MonsterCharManager::Spawn_EnemyChar() {
    EnemyStat& stat = *Main::m_EnemyStat;
    // The slot is set first because the level label below is read by it.
    m_CurSlotIndex = stat.m_iCurPvPEnemyCharIndex;
    m_fHickBackForce = 0;
    ShowModel(HeroModelName, NormalScale, OpponentX);
    stat.Init(1);
    stat.m_CurElement = 0;

    const Ladder* ladder = Ladder::Of(Main::m_StageManager->m_StageType);
    // Outside a ladder the fighter is still set up, and only the titles and names stay as they
    // are.
    if (!ladder) return;
    Main::m_StageWindow->m_StageBar->m_StageNameLabel->SetText(ErrorList::Message(ladder->title));
    Main::m_EnemyHPBar->m_EnemyCharNickNameLabel->SetText(ladder->opponentName());
    Main::m_EnemyHPBar->m_LevelLabel->SetText(ToText(stat.m_PvPData.m_iLevel[m_CurSlotIndex]));
}

void MonsterCharManager::ShowModel(std::string_view name, float scale, float x) {
    // The old model must go before the new one is placed under the same root.
    RemoveInstant();
    m_Animator = &PlaceModel(*m_ModelingRoot, name);
    m_ModelingRoot->SetScale(scale);
    GetNode().SetX(x);
}

void MonsterCharManager::Update() {
    if (Main::m_StageManager->m_isPvPStage) return;
    // Walks left at 100 units a second, so the way from 250 to -80 takes 3.3 seconds. A knock-back
    // raises the same value, and the walk then resumes from there.
    m_fHickBackForce = std::max(m_fHickBackForce - WalkSpeed * Time::Delta(), NearestX);
    GetNode().SetX(m_fHickBackForce);
}

void MonsterCharManager::ChangeCurSlotIndex(int slot) {
    m_CurSlotIndex = slot;
    SetPlaybackSpeed(HeroIn(slot).attackSpeed);
}

void MonsterCharManager::SetAnimation(std::string_view state) {
    // The hero model names its states by character and skin, so plain names such as "attacked"
    // would not fit it and are skipped.
    if (m_Animator && m_Animator->ModelName() != HeroModelName) m_Animator->Play(state);
}

void MonsterCharManager::AddDamage(const SkillTable* skill, float damage, std::string_view effect,
                                   std::string_view sound, bool isCritical) {
    StageManager& stage = *Main::m_StageManager;
    EnemyStat& stat = *Main::m_EnemyStat;
    // The record takes the hit as it was dealt, before the opponent's divisor and before a guard
    // can cancel it.
    Main::m_UserData->MaxDamage = std::max(Main::m_UserData->MaxDamage, damage);
    if (!stage.IsPlaying()) return;
    Main::m_MyCharManager->m_fHitBgforce += PushOf(skill);

    if (stage.m_isPvPStage) {
        // A hit of 600 against a divisor of 3 counts as 200, and the health, the number shown and
        // the death check all follow the lowered value.
        damage /= stat.m_PvPData.m_PvPDamgam[stat.m_iCurPvPEnemyCharIndex];
    } else if (stat.m_GodMode) {
        // A guarded monster loses no health and shows no effect, sound or number, but the
        // background has already been pushed.
        return;
    }
    if (stage.m_StageType == StageType::RankingBoss2) {
        // The whole hit is added, even the part beyond the health the boss had left. The sum stops
        // at its limit instead of wrapping round.
        stage.m_TotalAttackPoint = SaturatingAdd(stage.m_TotalAttackPoint, ToInt64(damage));
        Main::m_StageWindow->UpdateTotalDamageLabel();
    }

    stat.AddHP(-damage);
    KnockBack();
    m_HitEffectPack->PlayEffect(effect);
    // Health is lowered before this line, so the killing blow gets the heavy sound whatever sound
    // was passed in.
    Main::m_SFXManager->PlaySound(stat.isAlive() ? sound : Blow::HeavySound);
    Main::m_EnemyDamageTextManager->AddDamageText(ToInt(damage), isCritical);
    if (stat.isAlive()) {
        SetAnimation("attacked");
    } else {
        Die();
    }
}

void MonsterCharManager::KnockBack() {
    // A monster at -80 is pushed to -40, and repeated hits cannot drive it beyond 50.
    m_fHickBackForce = std::min(m_fHickBackForce + KnockDistance, FarthestKnockX);
    if (!Main::m_StageManager->m_isPvPStage) GetNode().SetX(m_fHickBackForce);
    // The impact effects follow the node's real position, which in PvP does not move.
    m_ImpactRoot->SetX(GetNode().Position().x);
}

void MonsterCharManager::Die() {
    Main::m_StageManager->SetState(STAGESTATE::SUCCESS);
    if (Main::m_StageManager->m_isPvPStage) {
        SetAnimationChr("disappear", 0);
    } else {
        SetAnimation("die");
    }
    Replay(*m_DieEffectObj);
    Main::m_SFXManager->PlaySound(DeathSound);
}

void MonsterCharManager::BossAttack() {
    EnemyStat& stat = *Main::m_EnemyStat;
    // An interval of 0 marks an enemy that never strikes.
    if (stat.m_CurAttackInterval == 0 || Time::Game() - stat.m_LastAttackTime <= stat.m_CurAttackInterval) return;

    // Rolled once for each attack that is due, not each frame, because the check above has already
    // let the turn through.
    if (Random::Below(100) < GodModePercent) {
        StartGodMode();
        Invoke(GodModeTime, [this] { EndGodMode(); });
    }
    // The turn is used up before the evasion check, so an evaded attack is lost and the full
    // interval has to pass again.
    stat.m_LastAttackTime = Time::Game();
    if (IsPartyEvading()) return;
    SetAnimation("attack");
    // The blow lands half a second into the animation, and its strength is read at that moment,
    // not when the swing starts.
    Invoke(SwingTime, [this] { DelayAttack(); });
}

void MonsterCharManager::DelayAttack() {
    Strike(nullptr, Main::m_EnemyStat->m_CurAttackStr, false);
}

// The opponent's counterpart of BossAttack. It adds one frame's time per call, so it has to be
// called once a frame for the attack speed to hold.
void MonsterCharManager::NormalAttack() {
    if (!Main::m_StageManager->m_isPvPStage || !Main::m_StageManager->IsPlaying()) return;
    // The time goes on gathering during a cast, so the swing follows as soon as the cast ends.
    m_AutoAttackUpdateTime += Time::Delta();
    if (Main::m_EnemyStat->m_isAttacking || !TakeSwingTurn()) return;
    // The gathered time is already spent here, so a turn that comes while the hero is down is
    // lost.
    if (Main::m_MyCharManager->CurrentStat().m_CurHP > 0) Swing();
}

void MonsterCharManager::StartGodMode() {
    Main::m_EnemyStat->m_GodMode = true;
    Replay(*m_GuardEffectObj);
}

void MonsterCharManager::EndGodMode() {
    Main::m_EnemyStat->m_GodMode = false;
    m_GuardEffectObj->SetActive(false);
}

void MonsterCharManager::StartStun() {
    Main::m_EnemyStat->m_Stun = true;
    Replay(*m_StunEffectObj);
}

void MonsterCharManager::EndStun() {
    Main::m_EnemyStat->m_Stun = false;
    m_StunEffectObj->SetActive(false);
}

Fighter::Hero MonsterCharManager::HeroIn(int slot) const {
    // The opponent's slots share one EnemyStat; only the attack values and the skin differ by
    // slot.
    const PvPData& party = Main::m_EnemyStat->m_PvPData;
    return {*Main::m_EnemyStat, party.m_PvPATK[slot], party.m_PvPAS[slot], party.m_PvPCri[slot],
            party.m_SkinIndex[slot]};
}

// The critical flag is not passed on, since Swing has already doubled the damage.
void MonsterCharManager::Strike(const SkillTable* skill, float damage, bool /*isCritical*/) {
    Main::m_MyCharManager->AddDamage(skill, damage);
}

bool MonsterCharManager::HasActiveSet(int set) const {
    // Asks about the character in the current slot, so a change of slot also changes which sets
    // work.
    return Main::m_EnemyStat->isExistActiveSet(m_CurSlotIndex, set);
}

BattlePet& MonsterCharManager::Pet() const {
    return *Main::m_EnemyPetCharManager;
}
