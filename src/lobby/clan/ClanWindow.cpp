/*
 * Switches between the tabs of the clan window and opens the hideout map from the same row of
 * toggles. Each press closes all the tabs and opens one, which then fetches its data, and the
 * toggles are set from the tabs' visible flags. The map is the exception, being a separate window
 * with no entry in SubWindows.
 */
#include "lobby/clan/ClanWindow.h"

#include "battle/StageManager.h"
#include "core/Game.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"

void ClanWindow::Describe(Schema<ClanWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_TabToggles).FIELD(m_TabGrid).HANDLER(CloseWindow);
    schema.HANDLER(ClickMyClanInfo).HANDLER(ClickClanMember).HANDLER(ClickClanList).HANDLER(ClickClanMaster);
    schema.HANDLER(ClickClanAzit);
}

void ClanWindow::OpenWindow() {
    // Without this a second call would throw the player back to the info tab.
    if (m_isVisible) return;
    OpenTab(InfoTab);
    EnableTabs();
    ShowWindow(*this);
}

void ClanWindow::CloseWindow() {
    HideWindow(*this);
}

void ClanWindow::ClickMyClanInfo() {
    OpenTab(InfoTab);
}

void ClanWindow::ClickClanMember() {
    OpenTab(MembersTab);
}

void ClanWindow::ClickClanList() {
    OpenTab(ListTab);
}

void ClanWindow::ClickClanMaster() {
    OpenTab(RequestsTab);
}

void ClanWindow::ClickClanAzit() {
    // The clan window may be opened in a fight, but an entry from the map would change the area, and reset the
    // party's stats, under the fight.
    if (Main::m_StageManager->m_StageState != STAGESTATE::NONE) return ShowNotice(Text::OnlyInTown);
    // The map is a window of its own, and the tab under it stays open.
    MarkOpenTab();
    Main::m_AzitMapWindow->OpenWindow();
}

// The order must follow the Tab values, because OpenTab and MarkOpenTab use them as indexes.
std::array<ClanTab*, ClanWindow::AzitTab> ClanWindow::SubWindows() {
    return {Main::m_Clan_MyClanInfo_Window, Main::m_Clan_Member_Window, Main::m_Clan_ClanList_Window,
            Main::m_Clan_ClanMaster_Window};
}

void ClanWindow::OpenTab(Tab tab) {
    // The open tab is closed as well, so pressing its own toggle again fetches its data afresh.
    for (ClanTab* window : SubWindows()) window->CloseWindow();
    SubWindows()[tab]->OpenWindow();
    MarkOpenTab();
}

void ClanWindow::MarkOpenTab() {
    // The test for AzitTab has to come first: that value is the array's size, so using it as an
    // index would read past the end. It also means that the map's toggle never stays lit.
    for (int tab = 0; tab < TabCount; ++tab) m_TabToggles[tab]->SetOn(tab != AzitTab && SubWindows()[tab]->m_isVisible);
}

void ClanWindow::EnableTabs() {
    const bool isInClan = Main::m_UserData->m_MyClanIndex != NoClan;
    m_TabToggles[MembersTab]->SetEnabled(isInClan);
    // The clan test guards the master test, so data left in the clan record cannot enable this tab
    // for a player without a clan.
    m_TabToggles[RequestsTab]->SetEnabled(isInClan && IsClanMaster());
    m_TabToggles[AzitTab]->SetEnabled(isInClan);
    // Ordinary members do not see the tab at all. Without a clan it is only disabled, and stays
    // shown or hidden as it was.
    if (isInClan) m_TabToggles[RequestsTab]->SetActive(IsClanMaster());
    // Comes last, so that the grid is laid out with the requests tab already shown or hidden.
    m_TabGrid->Reposition();
}
