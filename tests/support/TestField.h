#pragma once

#include "playtest/Visitors.h"
#include "support/GameTest.h"

// Reaches into the lobby field of a running game.
namespace TestField {

using Visitors::CutOffServer;
using Visitors::Meet;

inline LobbyCharManager& Lobby() {
    return *Main::m_LobbyCharManager;
}

inline LobbyCharSlot& Me() {
    return *Lobby().m_MyLobbyChar;
}

inline LobbyCharSlot& Other(int slot = 0) {
    return *Lobby().m_OtherCharList.at(slot);
}

}  // namespace TestField
