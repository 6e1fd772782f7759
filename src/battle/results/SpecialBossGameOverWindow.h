#pragma once

#include "engine/Engine.h"

// A special boss has won, or outlasted the time limit. There is no continue.
class SpecialBossGameOverWindow : public Behaviour {
public:
    static void Describe(Schema<SpecialBossGameOverWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_DieingMessageLabel = nullptr;
};
