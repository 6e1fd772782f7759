/*
 * Runs the angels that trail characters in the field. CreatePet takes a slot from the pool, gives
 * it a master, a name and a model, and sets it down beside the master. From then on Update walks
 * it after the master, picks the run or idle animation from that movement, and now and then plays
 * a second idle.
 */
#include "lobby/field/LobbyPetManager.h"

#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "lobby/field/LobbyCharSlot.h"

namespace {

constexpr float FollowDistance = 100;
constexpr Vec2 FollowerStride{9, 5};
constexpr int Idle2Odds = 10;
constexpr float Idle2Length = 3;

}  // namespace

void LobbyPetSlot::SetData(const LobbyCharSlot& master, int masterUserID, std::string angelName, int angelIndex) {
    m_pMasterChar = &master;
    m_MasterUserID = masterUserID;
    m_AngelIndex = angelIndex;
    vOldPos = {};
    SetName(std::move(angelName));

    const AngelTable* row = Main::m_GameTableManager->Find_ANG_Table(angelIndex);
    // With no row the animator becomes null and SetAnimation does nothing, so a reused slot does
    // not go on driving the model of its former angel.
    m_Animator = row ? &PlaceModel(*m_ModelingRoot, row->ModelingFileName) : nullptr;
}

void LobbyPetSlot::Disable() {
    Free();
    // The next master's angel starts without the second idle that this one was playing.
    CancelTweens(GetNode());
    m_isShowIdle2 = false;
}

void LobbyPetSlot::SetName(std::string angelName) {
    m_AngelName = std::move(angelName);
    m_NickNameLabel->SetText(m_AngelName);
}

void LobbyPetSlot::SetAnimation(std::string_view name) {
    if (m_Animator) m_Animator->Play(name);
}

void LobbyPetSlot::Update() {
    if (!m_isUse || !m_pMasterChar) return;
    Move();
    ChangeMoveAni();
    UpdateDepth();
    UpdateIdle2();
}

void LobbyPetSlot::Move() {
    if (DistanceTo(*m_pMasterChar) > FollowDistance) WalkToward(m_pMasterChar->Position(), FollowerStride);
}

void LobbyPetSlot::ChangeMoveAni() {
    TrackMovement();
    if (m_isMoving) {
        SetAnimation("run");
    } else if (!m_isShowIdle2) {
        // Left out during the second idle, which the plain one would otherwise replace on the next
        // update.
        SetAnimation("idle");
    }
}

void LobbyPetSlot::UpdateIdle2() {
    // The dice are rolled once per period, not per frame: one chance in 10 every 3 seconds, or
    // about one second idle in 30 seconds.
    if (!Elapses(m_fIdle2AniUpdateTime, Idle2Period) || Random::Below(Idle2Odds) != 0) return;
    m_isShowIdle2 = true;
    SetAnimation("idle2");
    Invoke(Idle2Length, [this] { EndIdle2(); });
}

void LobbyPetManager::Describe(Schema<LobbyPetManager>& schema) {
    schema.FIELD(m_OtherCharObjRoot).FIELD(m_PetTemplate);
}

LobbyPetSlot& LobbyPetManager::CreatePet(const LobbyCharData& record, const LobbyCharSlot& master) {
    LobbyPetSlot& pet = GetEmptySlot();
    pet.SetData(master, record.m_ID, record.m_AngelName, record.m_AngelIndex);
    pet.PlaceAt(master.Position() - Vec3{FollowDistance, 0, 0});
    return pet;
}
