#pragma once

#include <string_view>

#include "engine/Engine.h"

class BattlePet;
class EffectPack;
class FighterStat;
struct SkillTable;

// The sounds and effects of the blows that have none of their own.
namespace Blow {
inline constexpr std::string_view SwingSound = "SwordSlashLight_2";
inline constexpr std::string_view Sound = "SwordHit_1";
inline constexpr std::string_view HeavySound = "SwordHitCritical_4";
inline constexpr std::string_view Effect = "hit-line-2";
inline constexpr std::string_view CriticalEffect = "hit-yellow-1";
inline constexpr std::string_view PetEffect = "hit-outer-2";
}  // namespace Blow

// One side of a fight. The party's characters and another player's swing, cast and profit from their equipment sets
// by the same rules; each side only says where its values come from and whom it hits.
class Fighter : public Behaviour {
public:
    struct Hero {
        FighterStat& stat;
        float attack;
        float attackSpeed;
        float criticalFactor;
        int skin;
    };

    virtual Hero HeroIn(int slot) const = 0;
    // Hits the other side. The skill is null for an automatic attack.
    virtual void Strike(const SkillTable* skill, float damage, bool isCritical) = 0;
    virtual EffectPack& SkillEffects() const = 0;

    // `start` is a fraction of the clip.
    void SetAnimationByPass(std::string_view state, float start);
    // A speed of 0, which a character has before its values are known, changes nothing.
    void SetPlaybackSpeed(float speed);

    int m_CurSlotIndex = 0;

protected:
    // How far a hit shoves the background.
    static float PushOf(const SkillTable* skill);

    virtual Model* Figure() const = 0;
    virtual bool HasActiveSet(int set) const = 0;
    virtual BattlePet& Pet() const = 0;

    void PlayAction(std::string_view action, float start);
    // True once the gathered time is enough for an automatic attack, which uses all of it up.
    bool TakeSwingTurn();
    void Swing();

    float m_AutoAttackUpdateTime = 0;

private:
    void PlaySwing();
    void TriggerSets(FighterStat& stat, float damage);

    int iLastAttackIndex = -1;
};
