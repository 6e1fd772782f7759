#pragma once

#include "engine/scene/Behaviour.h"

enum class STAGESTATE { NONE, LOADING };

// PENDING
class StageManager : public Behaviour {
public:
    void SetState(STAGESTATE) {}
    bool m_isStageFirstDie = false;
};
