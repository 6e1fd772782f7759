#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class AzitMapWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getazittableinfo(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};

// PENDING
class PrivateAzitMapWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getprivateazittableinfo(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
