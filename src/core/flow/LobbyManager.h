#pragma once

#include "engine/scene/Behaviour.h"

enum class GAMEROOMSTATE { NONE, GOOGLELOGIN, LOGIN, TITLE, LOBBY, STAGE };

// The game flow from the first frame to the lobby, and the hand-over of every stage to the battle. It takes one step
// at the end of each frame, and each state acts once when it is entered.
class LobbyManager : public Behaviour {
public:
    static void Describe(Schema<LobbyManager>& schema);

    // Entering the current state again makes it act again.
    void SetState(GAMEROOMSTATE state);
    GAMEROOMSTATE GetState() const { return m_RoomState; }

private:
    void Start() override;
    Routine FSM();

    void BeginRun();
    Routine SignIn();
    void OnSignedIn(bool success);
    Routine LogIn();
    void ShowTitle();
    void OpenLobby();
    void BeginStage();

    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    bool m_FSMStartDelay = false;
    bool m_ActiveOnce = true;
};
