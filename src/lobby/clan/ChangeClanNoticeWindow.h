#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class ChangeClanNoticeWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_changeclannotice(std::string_view, std::string_view) {}
    bool m_isVisible = false;
};
