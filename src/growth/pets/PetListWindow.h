#pragma once

#include "engine/scene/Behaviour.h"

class Label;

// PENDING
class PetListWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    std::vector<Label*> m_PartyStatLabel;
};
