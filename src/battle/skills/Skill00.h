#pragma once

#include "engine/scene/Behaviour.h"

class Fighter;
struct SkillTable;

// Carries out one skill once it has been paid for: the move, its effects and its burst of hits. Nothing cancels a
// cast; the hits go on landing after a switch of characters.
class SkillExecutor : public Behaviour {
public:
    void SetData(const SkillTable& skill) { m_pSKT = &skill; }
    virtual void UseSkill();

    const SkillTable* m_pSKT = nullptr;

protected:
    virtual Fighter& Caster() const = 0;

private:
    void MainSkill();
    void SkillAttack1();
    Routine MultiAttack();
    void SkillAttackEnd();
    bool isCritical() const;
};

// A skill of the party.
class Skill00 : public SkillExecutor {
    Fighter& Caster() const override;
};

// A skill of another player's character.
class Skill00PvP : public SkillExecutor {
public:
    void UseSkill() override;

private:
    Fighter& Caster() const override;
};
