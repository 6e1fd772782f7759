#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class ItemListSlot : public Behaviour {
public:
    void SetData(int, int) {}
};
