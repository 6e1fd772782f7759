#pragma once

#include <optional>
#include <string_view>

#include "engine/Engine.h"

// The pet that an equipment set summons for a few seconds. Its time only runs while the fight does.
class BattlePet : public Behaviour {
public:
    static constexpr int None = -1;

    static void Describe(Schema<BattlePet>& schema);

    // A pet that is already out is neither replaced nor kept longer.
    void Spawn_Pet(int petIndex, float seconds);
    void RemovePet();
    // Takes it out of sight, but not out of the fight.
    void Hide_Pet();
    void SetAnimation(std::string_view state, std::optional<float> start = std::nullopt);

    int m_CurShowPetIndex = None;

protected:
    virtual void Attack(float damage) = 0;

private:
    void Update() override;
    void ShowLeftTime();

    Handle<Model> m_Animator;
    double m_LastAttackTime = 0;
    float m_fLeftTime = 0;
    float m_CurAttackStr = 0;

    Node* m_ModelingRoot = nullptr;
    ProgressBar* m_LeftTimeGauge = nullptr;
    Label* m_LeftTimeLabel = nullptr;
    float m_MaxLeftTime = 1;
};

class PetCharManager : public BattlePet {
    void Attack(float damage) override;
};

class EnemyPetCharManager : public BattlePet {
    void Attack(float damage) override;
};
