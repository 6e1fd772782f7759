/*
 * Keeps a summoned pet in the fight for a limited time and lets it hit at a fixed interval.
 * Spawn_Pet sets the time, the strength and the model; Update then counts down, refreshes the
 * gauge and calls Attack, which the two subclasses aim at opposite sides. m_CurShowPetIndex tells
 * whether a pet is out, and RemovePet frees it for the next one.
 */
#include "battle/actors/PetCharManager.h"

#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/actors/MonsterCharManager.h"
#include "battle/actors/MyCharManager.h"
#include "core/Game.h"
#include "ui/IDManager.h"

namespace {

constexpr float AttackInterval = 0.5f;
constexpr float PlaybackSpeed = 2;
// Whatever its own row says, the pet hits as hard as a character of this level.
constexpr int StrengthLevel = 200;
constexpr float PvPAttackFactor = 0.2f;

}  // namespace

void BattlePet::Describe(Schema<BattlePet>& schema) {
    schema.FIELD(m_ModelingRoot).FIELD(m_LeftTimeGauge).FIELD(m_LeftTimeLabel).FIELD(m_MaxLeftTime);
}

void BattlePet::Spawn_Pet(int petIndex, float seconds) {
    if (m_CurShowPetIndex != None) return;
    m_CurShowPetIndex = petIndex;
    // Counting from the moment of the spawn makes the first hit wait out a full interval too.
    m_LastAttackTime = Time::Game();
    m_fLeftTime = seconds;
    m_CurAttackStr = static_cast<float>(LevelRow(StrengthLevel).m_iMyATK);
    // An attack of 1,000 becomes 200 against another player.
    if (Main::m_StageManager->m_isPvPStage) m_CurAttackStr *= PvPAttackFactor;

    m_Animator = &PlaceModel(*m_ModelingRoot, MonsterRow(petIndex).m_ModelingFileName);
    m_Animator->SetSpeed(PlaybackSpeed);
    m_LeftTimeGauge->SetActive(true);
    ShowLeftTime();
}

void BattlePet::RemovePet() {
    m_fLeftTime = 0;
    m_CurShowPetIndex = None;
    Hide_Pet();
}

void BattlePet::Hide_Pet() {
    IDManager::ClearSubObj(*m_ModelingRoot);
    m_LeftTimeGauge->SetActive(false);
}

void BattlePet::SetAnimation(std::string_view state, std::optional<float> start) {
    // The handle is empty until the first spawn, so it is tested before use.
    if (m_Animator) m_Animator->Play(state, start);
}

void BattlePet::Update() {
    if (m_CurShowPetIndex == None || !Main::m_StageManager->IsPlaying()) return;
    m_fLeftTime -= Time::Delta();
    // The pet leaves before the label could show a negative time, and without a last hit.
    if (m_fLeftTime < 0) return RemovePet();

    ShowLeftTime();
    if (Time::Game() - m_LastAttackTime <= AttackInterval) return;
    m_LastAttackTime = Time::Game();
    Attack(m_CurAttackStr);
}

void BattlePet::ShowLeftTime() {
    m_LeftTimeLabel->SetText(Format("{0:F1}", m_fLeftTime));
    // The gauge takes a share: 3 seconds left of a maximum of 12 fill a quarter.
    m_LeftTimeGauge->SetValue(m_fLeftTime / m_MaxLeftTime);
}

void PetCharManager::Attack(float damage) {
    SetAnimation("attack", 0);
    Main::m_MonsterCharManager->AddDamage(nullptr, damage, Blow::PetEffect, Blow::Sound, false);
}

void EnemyPetCharManager::Attack(float damage) {
    SetAnimation("attack");
    Main::m_MyCharManager->AddDamage(nullptr, damage);
}
