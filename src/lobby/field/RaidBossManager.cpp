#include "lobby/field/RaidBossManager.h"

#include "battle/effects/DamageTextManager.h"
#include "core/Game.h"
#include "engine/base/Countdown.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

constexpr float AttackPeriod = 2;
constexpr float WindUpTime = 0.5f;
constexpr float RevivalTime = 10;
constexpr int FullReward = 10;

int RewardOf(int area) {
    return LobbyArea::HasRaidBoss(area) ? Item::FirstRaidBox + area - LobbyArea::FirstRaid : Item::TownBox;
}

}  // namespace

void RaidBossManager::Describe(Schema<RaidBossManager>& schema) {
    schema.Include<LobbyBoss>().FIELD(m_DamageTextManager);
}

void RaidBossManager::SetHPAndATK(int _ATK, int64_t _HP) {
    m_ATK = _ATK;
    m_MaxHP = _HP;
    if (m_CurBossHP == 0 || m_CurBossHP > m_MaxHP) m_CurBossHP = m_MaxHP;
    HideDrops();
    ShowHP(m_CurBossHP, m_MaxHP);
}

void RaidBossManager::BossAttack() {
    if (m_CurBossHP == 0 || !Elapses(m_fAttackCoolTime, AttackPeriod)) return;
    SetAttackAni();
    // Running away during the wind-up does not help.
    if (IsPlayerNear()) Invoke(WindUpTime, [this] { Attack(); });
}

// A blow wound up as the player left the area, for the town or for a fight, does not follow them there.
void RaidBossManager::Attack() {
    if (!GetNode().IsActiveInHierarchy()) return;
    Main::m_LobbyCharManager->m_MyLobbyChar->AddDamage(static_cast<float>(m_ATK));
}

void RaidBossManager::AddDamage(float _Damage, bool _isCri) {
    m_CurBossHP = SaturatingAdd(m_CurBossHP, ToInt64(-_Damage));
    Replay(*m_HitEffect);
    m_DamageTextManager->AddDamageText(ToInt(_Damage), _isCri);
    ShowHP(m_CurBossHP, m_MaxHP);
    if (m_CurBossHP <= 0) Die();
}

void RaidBossManager::Die() {
    if (IsPlayerNear()) {
        // The day's allowance pays even for the single box that comes after it, and so goes below 0.
        const int boxes = Main::m_UserData->m_LeftRaidBoxCnt < 1 ? 1 : FullReward;
        GiveBoxes(RewardOf(Main::m_LobbyCharManager->m_LobbyStageType), boxes);
        Main::m_UserData->UseRaidGiftBoxValue(boxes);
    }
    SetAnimation("die");
    m_CurBossHP = 0;
    Invoke(RevivalTime, [this] { Rivival(); });
}

void RaidBossManager::Rivival() {
    SetAnimation("idle");
    m_CurBossHP = m_MaxHP;
    ShowHP(m_CurBossHP, m_MaxHP);
}

bool RaidBossManager::IsPlayerNear() const {
    return DistanceTo(*Main::m_LobbyCharManager->m_MyLobbyChar) < Reach;
}
