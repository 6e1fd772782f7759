#pragma once

#include "battle/actors/Fighter.h"

class MyStat;

// The one fighter on the player's side, who is whichever of the four characters is current.
class MyCharManager : public Fighter {
public:
    static void Describe(Schema<MyCharManager>& schema);

    MyStat& CurrentStat() const;

    // Clears what the last fight left behind.
    void ResetForStage();
    void ChangeCurSlotIndex(int slot);
    // Plays an action of the current character. The angel joins in when it is "idle" or "run".
    void SetAnimation(std::string_view action, float start);
    void Revival();

    void NormalAttack();
    // Every hit on the party comes through here. The skill is null for any other kind of attack.
    void AddDamage(const SkillTable* skill, float damage);

    Hero HeroIn(int slot) const override;
    void Strike(const SkillTable* skill, float damage, bool isCritical) override;
    EffectPack& SkillEffects() const override;

    // Scrolls the background: forward for hits dealt, back for hits taken from another player.
    float m_fHitBgforce = 0;

private:
    void Update() override;
    Model* Figure() const override { return m_Animator; }
    bool HasActiveSet(int set) const override;
    BattlePet& Pet() const override;

    void appear() { SetAnimation("appear", 0); }
    void appearend();

    Model* m_Animator = nullptr;
    Node* m_DashEffect = nullptr;
    Node* m_HitEffect = nullptr;
};
