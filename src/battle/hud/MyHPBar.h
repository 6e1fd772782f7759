/*
 * Adds an MP bar with a trail of its own to the HP bar.
 */
#pragma once

#include "battle/hud/FighterHPBar.h"

class MyStat;

// The HP and MP of one party character.
class MyHPBar : public FighterHPBar {
public:
    static void Describe(Schema<MyHPBar>& schema);

    // Leaves the MP bar and its text alone, so a change of slot needs UpdateMPGauge as well.
    void Reset();
    void UpdateMPGauge();

private:
    const MyStat& Stat() const;
    double CurHP() const override;
    double MaxHP() const override;
    void Update() override;

    ProgressBar* m_MPBar = nullptr;
    ProgressBar* m_MPBarLerp = nullptr;
    Label* m_MPLabel = nullptr;
    Label* m_CharNickNameLabel = nullptr;
};
