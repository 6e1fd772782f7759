#pragma once

#include "lobby/field/LobbyBoss.h"

class DamageTextManager;

// The boss of one raid area. Its wounds are saved with the player's record.
class RaidBossManager : public LobbyBoss {
public:
    // For striking it, for being struck by it, and for its reward.
    static constexpr float Reach = 500;

    static void Describe(Schema<RaidBossManager>& schema);

    void SetHPAndATK(int _ATK, int64_t _HP);
    void AddDamage(float _Damage, bool _isCri);

    int64_t m_CurBossHP = 0;  // 0 between its death and its return.
    int64_t m_MaxHP = 0;
    int m_ATK = 0;

private:
    static constexpr float FirstAttackDelay = 5;

    void Update() override { BossAttack(); }
    void BossAttack();
    void SetAttackAni() { SetAnimation(NextAttackAnimation(iLastAttackIndex)); }
    void Attack();
    void Die();
    void Rivival();
    bool IsPlayerNear() const;

    float m_fAttackCoolTime = FirstAttackDelay;
    int iLastAttackIndex = -1;

    DamageTextManager* m_DamageTextManager = nullptr;
};
