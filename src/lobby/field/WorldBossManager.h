#pragma once

#include "lobby/field/LobbyBoss.h"

// The town mob: a dummy that never strikes back, and gives a box for every eleventh hit, whoever deals it.
class WorldBossManager : public LobbyBoss {
public:
    void Init();
    void AddDamage();

    int m_WorldBossHP = MaxHP;

private:
    static constexpr int MaxHP = 10;
};
