#pragma once

#include "engine/Engine.h"

// Grants a battle point for every five minutes on the server's clock, time away included, and shows the way to the
// next one.
class BPBar : public Behaviour {
public:
    static void Describe(Schema<BPBar>& schema);

private:
    static constexpr float CheckPeriod = 1;

    void Update() override;
    // Gives how much of the next point is earned.
    static float Regenerate();

    float m_fUpdateTime = CheckPeriod;

    ProgressBar* m_BPGauge = nullptr;
};
