#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class PvPStartWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    std::string m_TargetNickName;
};

// PENDING
class Tournament2StartWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    std::string m_TargetNickName;
};

// PENDING
class Tournament3StartWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    std::string m_TargetNickName;
};

// PENDING
class Tournament4StartWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    std::string m_TargetNickName;
};
