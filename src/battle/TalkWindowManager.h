#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class TalkWindowManager : public Behaviour {
public:
};
