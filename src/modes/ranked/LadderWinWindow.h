#pragma once

#include "engine/Engine.h"

class LadderStartWindow;

// The victory panel that the battle opens when a ladder's opponent is beaten.
class LadderWinWindow : public Behaviour {
public:
    static void Describe(Schema<LadderWinWindow>& schema);

    void OpenWindow();
    void CloseWindow();
    void ClickLobbyBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    LadderStartWindow* m_StartWindow = nullptr;
    Label* m_EnemyNameLabel = nullptr;
};

class PvPWinWindow : public LadderWinWindow {};
class Tournament2WinWindow : public LadderWinWindow {};
class Tournament3WinWindow : public LadderWinWindow {};
class Tournament4WinWindow : public LadderWinWindow {};
