#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class PvPWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_pvpranking(std::string_view, std::string_view) {}
    void RES_winpvp(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_WinPvP() { co_return; }
};

// PENDING
class Tournament2Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_tournament2ranking(std::string_view, std::string_view) {}
    void RES_wintournament2(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_WinTournament2() { co_return; }
};

// PENDING
class Tournament3Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_tournament3ranking(std::string_view, std::string_view) {}
    void RES_wintournament3(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_WinTournament3() { co_return; }
};

// PENDING
class Tournament4Window : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_tournament4ranking(std::string_view, std::string_view) {}
    void RES_wintournament4(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    Routine REQ_WinTournament4() { co_return; }
};
