#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class GiftBoxManager : public Behaviour {
public:
    void Init() {}
    void UpdateBoxList() {}
    void UpdateGauge() {}
};
