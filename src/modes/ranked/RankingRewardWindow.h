#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class RankingRewardWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    void OpenWindow(std::string_view, int, int, int) {}
};
