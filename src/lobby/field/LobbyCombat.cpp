// The fights of a lobby character: with the town mob, with a raid boss, and with other players in a hideout.

#include "battle/FighterStat.h"
#include "battle/effects/DamageTextManager.h"
#include "core/Game.h"
#include "engine/base/Time.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/field/WorldBossManager.h"

namespace {

constexpr float TownMobReach = 250;
constexpr float HideoutReach = 200;
constexpr float HideoutDamageFactor = 0.1f;
constexpr float BaseInterval = 2;
// For an attack speed of 0, and for one so low that the interval would be longer than the longest.
constexpr float FallbackInterval = 1;
constexpr float LongestInterval = 1000;

struct Blow {
    float damage;
    bool isCritical;
};

// An attack of 120 gives 120, or 240 on a critical hit. The target's reduction is not part of
// this.
Blow RollBlow(const LobbyStatData& stats) {
    const bool isCritical = FighterStat::RollCritical(stats.m_PvPCri);
    return {stats.m_PvPATK * (isCritical ? 2 : 1), isCritical};
}

bool IsPlayerGhost() {
    return Main::m_UserData->m_isGhostMode == 1;
}

}  // namespace

void LobbyCharSlot::Fight(int area) {
    if (area == LobbyArea::Town) return AttackWorldBoss();
    // The raids are numbered in a row from FirstRaid, so the difference is the boss's index.
    if (LobbyArea::HasRaidBoss(area)) return AttackRaidBoss(area - LobbyArea::FirstRaid);
    if (!LobbyArea::HasHideoutFight(area)) return;

    if (LobbyArea::IsAzit(area) && Main::m_UserData->m_isAzitAttackMode) {
        m_isMyChar ? MyCharProcess() : OtherCharProcess();
    } else if (LobbyArea::IsPrivateAzit(area) && Main::m_UserData->m_isPrivateAzitAttackMode) {
        m_isMyChar ? MyCharProcess_PrivateAzit() : OtherCharProcess_PrivateAzit();
    } else {
        // With the attack mode off, the flag is cleared so that ChangeMoveAni can go back to idle.
        m_WorldBossAttack = false;
    }
}

void LobbyCharSlot::AttackWorldBoss() {
    WorldBossManager& mob = *Main::m_WorldBossManager;
    // IsAttackDue restarts the countdown even if TryStrike then fails, so a standing character out
    // of reach tries again only after the interval. The mob is given no amount: the character's
    // stats do not count here.
    if (IsAttackDue(TownMobInterval) && TryStrike(mob, TownMobReach)) mob.AddDamage();
}

void LobbyCharSlot::AttackRaidBoss(int _RaidIndex) {
    RaidBossManager& boss = *Main::m_RaidBossManager[_RaidIndex];
    // The countdown is not advanced against a boss without HP, because IsAttackDue is not called.
    if (boss.m_CurBossHP == 0) {
        m_WorldBossAttack = false;
    } else if (IsAttackDue(AttackInterval()) && TryStrike(boss, RaidBossManager::Reach)) {
        const Blow blow = RollBlow(m_LobbyCharData.m_LobbyStatData);
        boss.AddDamage(blow.damage, blow.isCritical);
    }
}

void LobbyCharSlot::MyCharProcess(bool sparesClan) {
    // The countdown also rests while the player walks or is a ghost. On stopping, ChangeMoveAni
    // sets it to 0, so the first blow does not wait.
    if (IsPlayerGhost() || m_isMoving) {
        m_WorldBossAttack = false;
    } else if (IsAttackDue(AttackInterval())) {
        HitCharacter(NearestFoe(sparesClan));
    }
}

void LobbyCharSlot::OtherCharProcess(bool sparesClan) {
    // A character whose last report places it below the hideouts in the area numbers does not
    // fight, even while it is still on show.
    if (m_LobbyCharData.m_StageType < LobbyArea::FirstAzit || !IsAttackDue(AttackInterval())) return;
    if (m_isMoving) return HitCharacter(nullptr);
    // The player goes before any nearer foe.
    LobbyCharSlot* player = Main::m_LobbyCharManager->m_MyLobbyChar;
    // A distance of exactly 200 still reaches the player, whereas NearestFoe accepts only less
    // than that.
    const bool reachesPlayer = !IsPlayerGhost() && IsFoe(*player, sparesClan) && DistanceTo(*player) <= HideoutReach;
    HitCharacter(reachesPlayer ? player : NearestFoe(sparesClan));
}

bool LobbyCharSlot::IsFoe(const LobbyCharSlot& other, bool sparesClan) const {
    const LobbyCharData& theirs = other.m_LobbyCharData;
    // Free slots keep their last record, so m_isUse has to be tested. The ID keeps a character
    // from choosing itself, as its own slot may be in the list that NearestFoe walks.
    return other.m_isUse && theirs.m_ID != m_LobbyCharData.m_ID &&
           !(sparesClan && theirs.m_ClanIndex == m_LobbyCharData.m_ClanIndex);
}

LobbyCharSlot* LobbyCharSlot::NearestFoe(bool sparesClan) const {
    LobbyCharSlot* nearest = nullptr;
    // Starting at the reach leaves out all that is farther away. With foes at 150, 90 and 120, the
    // first two are taken in turn and the third is passed over.
    float shortest = HideoutReach;
    for (LobbyCharSlot* other : Main::m_LobbyCharManager->m_OtherCharList) {
        const float distance = DistanceTo(*other);
        if (distance >= shortest || !IsFoe(*other, sparesClan)) continue;
        nearest = other;
        shortest = distance;
    }
    return nearest;
}

void LobbyCharSlot::HitCharacter(LobbyCharSlot* target) {
    m_WorldBossAttack = target != nullptr;
    if (!target) return;
    Strike(*target);
    // An attack of 500 with a critical hit gives 1000, of which 100 is passed on.
    target->AddDamage(RollBlow(m_LobbyCharData.m_LobbyStatData).damage * HideoutDamageFactor);
}

// The frame's time comes off first, so an interval too long to wait restarts at a second from this frame on.
bool LobbyCharSlot::IsAttackDue(float interval) {
    m_fUpdateWorldBossAttackTime -= Time::Delta();
    if (m_fUpdateWorldBossAttackTime > LongestInterval) m_fUpdateWorldBossAttackTime = FallbackInterval;
    if (m_fUpdateWorldBossAttackTime > Time::Tolerance) return false;
    // The countdown restarts at the full interval; time run over in this frame is not carried into
    // the next one.
    m_fUpdateWorldBossAttackTime = interval;
    return true;
}

float LobbyCharSlot::AttackInterval() const {
    const float attackSpeed = m_LobbyCharData.m_LobbyStatData.m_PvPAS;
    // A speed of 1.25 gives 1.6 s. A speed of 0.001 gives 2000 s, which IsAttackDue cuts to 1 s on
    // its next call.
    return attackSpeed > 0 ? BaseInterval / attackSpeed : FallbackInterval;
}

bool LobbyCharSlot::TryStrike(const LobbyFigure& target, float reach) {
    // The flag keeps this result until the next attempt, so the character does not fall back to
    // idle between two blows.
    m_WorldBossAttack = !m_isMoving && DistanceTo(target) < reach;
    if (m_WorldBossAttack) Strike(target);
    return m_WorldBossAttack;
}

void LobbyCharSlot::Strike(const LobbyFigure& target) {
    SetAttackAni();
    Face(target.Position().x < Position().x);
}

void LobbyCharSlot::AddDamage(float _Damage) {
    const float reduction = m_LobbyCharData.m_LobbyStatData.m_PvPDamgam;
    // The reduction is a divisor: damage of 200 with a reduction of 4 costs 50. At 0 the damage is
    // taken in full.
    const float loss = reduction > 0 ? _Damage / reduction : _Damage;
    m_DamageTextManager->AddDamageText(ToInt(loss), false);
    if (!m_isMyChar) return;
    m_fCurHP -= loss;
    // Fall refills the HP, so the bar must be updated after it.
    if (m_fCurHP <= 0) Fall();
    UpdateHPBar();
}

void LobbyCharSlot::Fall() {
    LobbyCharManager& field = *Main::m_LobbyCharManager;
    // A fall costs the position, not the stay: the character goes to the origin with full HP. In a
    // hideout it also becomes a ghost, until SetLobbyStage ends that.
    m_fCurHP = m_LobbyCharData.m_LobbyStatData.m_PvPHP;
    PlaceAt({});
    if (LobbyArea::IsHideout(field.m_LobbyStageType)) {
        ShowAsGhost(true);
        Main::m_UserData->m_isGhostMode = 1;
    }
    // The report goes last, so that it carries the new position, the refilled HP and the ghost
    // state.
    field.SendMyPos();
}
