#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class AzitInfoWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getazitinfo(std::string_view, std::string_view) {}
    void RES_regazitattack(std::string_view, std::string_view) {}
    void RES_startazit(std::string_view, std::string_view) {}
    void RES_reportazit(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};

// PENDING
class PrivateAzitInfoWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_getprivateazitinfo(std::string_view, std::string_view) {}
    void RES_regprivateazitattack(std::string_view, std::string_view) {}
    void RES_startprivateazit(std::string_view, std::string_view) {}
    void RES_reportprivateazit(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
