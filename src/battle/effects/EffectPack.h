#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class EffectPack : public Behaviour {
public:
    void PlayEffect(std::string_view) {}
    void StopEffects() {}
};
