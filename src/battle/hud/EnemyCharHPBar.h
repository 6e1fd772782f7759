#pragma once

#include "engine/scene/Behaviour.h"

class Label;

// PENDING
class EnemyCharHPBar : public Behaviour {
public:
    void Reset() {}
    void UpdateHPBar() {}
    int m_SlotIndex = 0;
    Label* m_EnemyCharNickNameLabel = nullptr;
    Label* m_LevelLabel = nullptr;
};
