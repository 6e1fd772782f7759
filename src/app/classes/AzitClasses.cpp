/*
 * Lets layouts name the azit windows and their parts, in two matching sets of four: one for clans
 * and one, marked Private, for single users.
 */
#include "app/classes/Classes.h"

#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"

void AddAzitClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(AzitMapWindow);
    classes.ADD_CLASS(AzitIcon);
    classes.ADD_CLASS(AzitInfoWindow);
    classes.ADD_CLASS(AzitBattleRegClanListSlot);

    classes.ADD_CLASS(PrivateAzitMapWindow);
    classes.ADD_CLASS(PrivateAzitIcon);
    classes.ADD_CLASS(PrivateAzitInfoWindow);
    classes.ADD_CLASS(PrivateAzitBattleRegUserListSlot);
}
