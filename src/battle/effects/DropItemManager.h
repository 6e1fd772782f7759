#pragma once

#include "engine/scene/Behaviour.h"

enum class DropItemType { Point, Item, Card, Weapon, BP, QuestItem };

// PENDING
class DropItemManager : public Behaviour {
public:
    void CreateDropItem(DropItemType, int) {}
};
