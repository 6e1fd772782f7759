#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class TalkWindowManager : public Behaviour {
public:
    void OpenWindow(const std::vector<std::string>&, int) {}
};
