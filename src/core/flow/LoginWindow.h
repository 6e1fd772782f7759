#pragma once

#include "engine/Engine.h"

// The title screen.
class LoginWindow : public Behaviour {
public:
    static void Describe(Schema<LoginWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickStartBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    // Stands in for the title until the login is through, and for good when it fails.
    Node* m_WaitingScenery = nullptr;
    Node* m_KorTitle = nullptr;
    Node* m_EngTitle = nullptr;
};
