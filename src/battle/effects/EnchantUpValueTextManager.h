#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class EnchantUpValueTextManager : public Behaviour {
public:
    void AddText(std::string_view) {}
};
