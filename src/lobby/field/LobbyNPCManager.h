#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class LobbyNPCManager : public Behaviour {
public:
    void Init() {}
};
