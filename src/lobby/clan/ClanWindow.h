#pragma once

#include <array>

#include "engine/Engine.h"

class ClanTab;

// The frame around the clan's tabs. Which of them the player may use is decided when it opens.
class ClanWindow : public Behaviour {
public:
    static void Describe(Schema<ClanWindow>& schema);

    void OpenWindow();
    void CloseWindow();

    void ClickMyClanInfo();
    void ClickClanMember();
    void ClickClanList();
    void ClickClanMaster();
    void ClickClanAzit();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    enum Tab { InfoTab, MembersTab, ListTab, RequestsTab, AzitTab, TabCount };

    static std::array<ClanTab*, AzitTab> SubWindows();
    void OpenTab(Tab tab);
    void MarkOpenTab();
    void EnableTabs();

    std::array<Toggle*, TabCount> m_TabToggles{};
    Grid* m_TabGrid = nullptr;
};
