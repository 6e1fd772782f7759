#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class AzitMapWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getazittableinfo(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    int m_NextAzitBattleEnterTime = 0;
    int m_NextAzitBattleStartTime = 0;
    int m_NextAzitBattleEndTime = 0;
};

// PENDING
class PrivateAzitMapWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getprivateazittableinfo(std::string_view, std::string_view) {}
    bool m_isVisible = false;
    int m_NextPrivateAzitBattleEnterTime = 0;
    int m_NextPrivateAzitBattleStartTime = 0;
    int m_NextPrivateAzitBattleEndTime = 0;
};
