#pragma once

#include "engine/Engine.h"

// The button that sends one of the four characters into the fight.
class StageCharSlot : public Behaviour {
public:
    static void Describe(Schema<StageCharSlot>& schema);

    void ClickCharBtn();

    Node* m_EnchantEffectObj = nullptr;  // Marks the one who is fighting.
    int m_SlotIndex = 0;
};
