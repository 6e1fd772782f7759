#pragma once

#include "engine/scene/Behaviour.h"

class Label;

// PENDING
class StageBar : public Behaviour {
public:
    void Reset() {}
    void UpdateStageProgressBar() {}
    Label* m_StageNameLabel = nullptr;
};
