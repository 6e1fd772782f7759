/*
 * Shows a fighter's angel and lets it fidget now and then. Spawning swaps the model under one
 * root, and the animation calls go to whatever model is there.
 */
#include "battle/actors/AngelCharManager.h"

#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "ui/IDManager.h"

namespace {

constexpr int FidgetOdds = 10;

}  // namespace

void BattleAngel::Describe(Schema<BattleAngel>& schema) {
    schema.FIELD(m_ModelingRoot);
}

void BattleAngel::Spawn_Angel(int angelIndex) {
    IDManager::ClearSubObj(*m_ModelingRoot);
    const AngelTable* angel = Main::m_GameTableManager->Find_ANG_Table(angelIndex);
    // An unknown position leaves no model, which SetAnimation accepts quietly.
    m_Animator = angel ? &PlaceModel(*m_ModelingRoot, angel->ModelingFileName) : nullptr;
}

void BattleAngel::SetAnimation(std::string_view state) {
    if (m_Animator) m_Animator->Play(state);
}

void BattleAngel::Update() {
    // One roll in ten each three seconds makes a fidget about every 30 seconds.
    if (Elapses(m_fIdle2AniUpdateTime, FidgetPeriod) && Random::Below(FidgetOdds) == 0) SetAnimation("idle2");
}

void AngelCharManager::Describe(Schema<AngelCharManager>& schema) {
    schema.Include<BattleAngel>().FIELD(m_PetNameLabel);
}

void AngelCharManager::Spawn_Angel(int angelIndex, std::string_view name) {
    // Named in full because this overload hides the base one.
    BattleAngel::Spawn_Angel(angelIndex);
    m_PetNameLabel->SetText(angelIndex == None ? "" : name);
}
