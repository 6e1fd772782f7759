#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class InfinityDungeonRankingWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_infinitydungeonranking(std::string_view, std::string_view) {}
    void RES_EndInfinityDungeon(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_EndInfinityDungeon() { co_return; }
};

// PENDING
class InfinityDungeon2RankingWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_infinitydungeon2ranking(std::string_view, std::string_view) {}
    void RES_EndInfinityDungeon2(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_EndInfinityDungeon2() { co_return; }
    void ResetRankingBoss2() {}
};
