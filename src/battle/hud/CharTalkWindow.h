#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class CharTalkWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    bool m_isVisible = false;
    void ShowSpecialTalk(int) {}
};
