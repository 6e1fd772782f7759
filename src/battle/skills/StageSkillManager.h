#pragma once

#include <array>

#include "core/GameTypes.h"
#include "engine/Engine.h"

class EnemySkillSlot;
class SkillExecutor;
class SkillSlot;

// All sixteen skills of one side, whichever four the HUD shows. Entry i belongs to row i of the skill table.
template <class Slot>
class StageSkillManager : public Behaviour {
public:
    static void Describe(Schema<StageSkillManager>& schema);

    // Binds the slots and the executors to their rows.
    void UpdateWindow();
    // Makes every skill ready.
    void Reset();

    std::array<Slot*, PartySkillCount> m_SkillSlot{};
    std::array<SkillExecutor*, PartySkillCount> m_Skill00{};
};

// The party's skills cool down as long as the HUD is open, also those of the characters who are waiting.
class MyStageSkillManager : public StageSkillManager<SkillSlot> {
public:
    // What the ready skills of that character are worth together.
    float PickPointOf(int charIndex) const;

private:
    void Update() override;
};

// The opponent's whole choice of skills: their current character casts the first one that is ready.
class EnemyStageSkillManager : public StageSkillManager<EnemySkillSlot> {
    void Update() override;
};
