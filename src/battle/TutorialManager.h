#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class TutorialManager : public Behaviour {
public:
    void LoadShowStateFile() {}
};
