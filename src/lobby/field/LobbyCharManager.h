#pragma once

#include "engine/scene/Behaviour.h"

// PENDING
class LobbyCharManager : public Behaviour {
public:
    void RES_reportmypos(std::string_view, std::string_view) {}
    void InitMyCharData() {}
    void SetLobbyStage(int) {}
    int m_LobbyStageType = 0;
};
