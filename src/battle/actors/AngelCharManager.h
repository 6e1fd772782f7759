#pragma once

#include <string_view>

#include "engine/Engine.h"

// The angel that hovers beside a fighter. It only keeps company: its bonus is part of the characters' own values.
class BattleAngel : public Behaviour {
public:
    static constexpr int None = -1;

    static void Describe(Schema<BattleAngel>& schema);

    // A position that the angel table lacks shows none.
    void Spawn_Angel(int angelIndex);
    void SetAnimation(std::string_view state);

private:
    static constexpr float FidgetPeriod = 3;

    void Update() override;

    Handle<Model> m_Animator;
    float m_fIdle2AniUpdateTime = FidgetPeriod;

    Node* m_ModelingRoot = nullptr;
};

class AngelCharManager : public BattleAngel {
public:
    static void Describe(Schema<AngelCharManager>& schema);

    void Spawn_Angel(int angelIndex, std::string_view name);

private:
    Label* m_PetNameLabel = nullptr;
};

class EnemyAngelCharManager : public BattleAngel {};
