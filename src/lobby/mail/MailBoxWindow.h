#pragma once

#include "core/record/SharedRecords.h"
#include "engine/scene/Behaviour.h"

// PENDING
class MailBoxWindow : public Behaviour {
public:
    void OpenWindow() {}
    void CloseWindow() {}
    void RES_GetMailBoxReward(std::string_view, std::string_view) {}
    void UpdateWindow() {}
    bool m_isVisible = false;
    std::vector<MailBoxData> m_MailList;
};
