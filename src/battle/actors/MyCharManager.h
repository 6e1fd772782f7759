#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class MyCharManager : public Behaviour {
public:
};
