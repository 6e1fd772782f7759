#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class StageCharSlot : public Behaviour {
public:
    void ClickCharBtn() {}
};
