#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

// PENDING
class WeaponStat : public Behaviour {
public:
    void UpdateStat() {}
    std::array<float, 4> fAddATK{};
    std::array<float, 4> fAddHP{};
    std::array<float, 4> fAddMP{};
    std::array<float, 4> fAddAS{};
    std::array<float, 4> fAddCoolTime{};
    std::array<float, 4> fAddCri{};
    std::array<float, 4> fAddDemgam{};
    std::array<float, 4> fAddGold{};
};

// PENDING
class EquipStat : public Behaviour {
public:
    std::array<int, 16> m_CurActiveSetIndex{};
    void UpdateStat() {}
    std::array<float, 4> fAddATK{};
    std::array<float, 4> fAddHP{};
    std::array<float, 4> fAddMP{};
    std::array<float, 4> fAddAS{};
    std::array<float, 4> fAddCoolTime{};
    std::array<float, 4> fAddCri{};
    std::array<float, 4> fAddDemgam{};
    std::array<float, 4> fAddGold{};
    bool isExistActiveSet(int, int) const { return false; }
};

// PENDING
class AngelStat : public Behaviour {
public:
    void UpdateStat() {}
    float fAddATK = 0;
    float fAddHP = 0;
    float fAddMP = 0;
    float fAddAS = 0;
    float fAddCoolTime = 0;
    float fAddCri = 0;
    float fAddDemgam = 0;
    float fAddGold = 0;
};
