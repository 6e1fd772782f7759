/*
 * Lets layouts name the lobby: its main windows, the characters, pets and other figures in its
 * field, the bosses, and the joystick.
 */
#include "app/classes/Classes.h"

#include "lobby/field/LobbyCharManager.h"
#include "lobby/field/LobbyNPCManager.h"
#include "lobby/field/LobbyPetManager.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/field/UIJoystick.h"
#include "lobby/field/WorldBossManager.h"
#include "lobby/hub/GiftBoxManager.h"
#include "lobby/hub/LobbyCharListWindow.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/hub/MainMenuWindow.h"

void AddTownClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(LobbyWindow);
    classes.ADD_CLASS(MainMenuWindow);
    classes.ADD_CLASS(LobbyCharListWindow);
    classes.ADD_CLASS(LobbyCharListSlot);
    classes.ADD_CLASS(GiftBoxManager);
    classes.ADD_CLASS(LobbyCharManager);
    // The slots for characters, NPCs and pets each belong beside a manager of the same prefix.
    // None has a header of its own, so the manager's include must stay even if only the slot is
    // used.
    classes.ADD_CLASS(LobbyCharSlot);
    classes.ADD_CLASS(UIJoystick);
    classes.ADD_CLASS(WorldBossManager);
    classes.ADD_CLASS(RaidBossManager);
    classes.ADD_CLASS(LobbyNPCManager);
    classes.ADD_CLASS(LobbyNPCSlot);
    classes.ADD_CLASS(LobbyPetManager);
    classes.ADD_CLASS(LobbyPetSlot);
}
