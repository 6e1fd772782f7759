/*
 * Lets layouts name the clan windows and the slots that fill their lists.
 */
#include "app/classes/Classes.h"

#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"

void AddClanClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(ClanWindow);
    classes.ADD_CLASS(Clan_ClanList_Window);
    classes.ADD_CLASS(Clan_ClanMaster_Window);
    classes.ADD_CLASS(Clan_Member_Window);
    classes.ADD_CLASS(Clan_MyClanInfo_Window);
    classes.ADD_CLASS(Clan_CreateClan_Window);
    classes.ADD_CLASS(ChangeClanNoticeWindow);
    // No header is named after these slots; they arrive through the window headers above, so an
    // include that seems spare may still be needed.
    classes.ADD_CLASS(ClanListSlot);
    classes.ADD_CLASS(ClanMemberListSlot);
    classes.ADD_CLASS(ClanWantMemberListSlot);
}
