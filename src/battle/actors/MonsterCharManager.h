#pragma once

#include "battle/actors/Fighter.h"

// The one enemy: a monster, a boss, or the current character of another player's snapshot.
class MonsterCharManager : public Fighter {
public:
    static void Describe(Schema<MonsterCharManager>& schema);

    // Clears what the last fight left behind.
    void ResetForStage();
    void RemoveInstant();

    void CreateNormalMonster();
    void CreateNormalBossMonster();
    void CreateSpecialBossMonster();
    void CreateRankingBossMonster();
    void CreateRankingBossMonster2();
    void CreatePvPChar() { Spawn_EnemyChar(); }
    void Spawn_Monster(int monsterIndex, int level, bool isBoss);

    void ChangeCurSlotIndex(int slot);
    // A monster's state. Another player's character has none of them, and goes on with its own move.
    void SetAnimation(std::string_view state);
    void SetAnimationChr(std::string_view action, float start) { PlayAction(action, start); }

    // Every hit on the enemy comes through here. The skill is null for any other kind of attack.
    void AddDamage(const SkillTable* skill, float damage, std::string_view effect, std::string_view sound,
                   bool isCritical);

    // One frame of attacking: the first for another player's character, the second for a monster.
    void NormalAttack();
    void BossAttack();

    void StartGodMode();
    void EndGodMode();
    void StartStun();
    void EndStun();

    Hero HeroIn(int slot) const override;
    void Strike(const SkillTable* skill, float damage, bool isCritical) override;
    EffectPack& SkillEffects() const override { return *m_SkillEffectPack; }

    // How far a monster stands from its place: it walks in, and each hit knocks it back.
    float m_fHickBackForce = 0;

private:
    void Update() override;
    Model* Figure() const override { return m_Animator.Get(); }
    bool HasActiveSet(int set) const override;
    BattlePet& Pet() const override;

    void Spawn_EnemyChar();
    void ShowModel(std::string_view name, float scale, float x);
    void KnockBack();
    void Die();
    void DelayAttack();

    Handle<Model> m_Animator;

    Node* m_ModelingRoot = nullptr;
    Node* m_GuardEffectObj = nullptr;
    Node* m_StunEffectObj = nullptr;
    // Stays where the last hit landed, so that its effects do not follow the next monster in.
    Node* m_ImpactRoot = nullptr;
    EffectPack* m_HitEffectPack = nullptr;
    Node* m_DieEffectObj = nullptr;
    // The party's skill effects, mirrored.
    EffectPack* m_SkillEffectPack = nullptr;
};
