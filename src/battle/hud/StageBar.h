#pragma once

#include "engine/Engine.h"

// The stage's name, and how far the current wave has come.
class StageBar : public Behaviour {
public:
    static void Describe(Schema<StageBar>& schema);

    void Reset();
    // Only a floor has any progress to show; on other stages this is Reset.
    void UpdateStageProgressBar();

    Label* m_StageNameLabel = nullptr;

private:
    void Update() override;

    float m_fLerpValue = 0;
    float m_fValue = 0;

    ProgressBar* m_ProgressBar = nullptr;
    Label* m_ProgressLabel = nullptr;
};
