#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class StageRankingWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getstageranking(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
