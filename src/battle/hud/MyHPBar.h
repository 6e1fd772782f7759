#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyHPBar : public Behaviour {
public:
    void Reset() {}
    void UpdateHPBar() {}
    void UpdateMPGauge() {}
};
