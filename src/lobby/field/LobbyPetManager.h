#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class LobbyPetManager : public Behaviour {
public:
};
