#include "core/progress/ACVWindow.h"
#include "lobby/field/RaidBossManager.h"
#include "lobby/hub/LobbyWindow.h"
#include "support/TestField.h"
#include "tours/Tour.h"

using namespace TestField;

TOUR(Town) {
    Look("town-new", 1.5);

    CutOffServer();
    User().SetPoint(48'210);
    User().SetBP(3);
    User().CreateAngel(8);
    User().m_CurSelectedAngelIndex = User().m_AngelInven.back()->m_id;
    User().m_CurSelectedAngelName = "Bow";
    ACVWindow::AddACVCnt(Achievement::WavesWon, 500);
    Main::m_LobbyWindow->CloseWindow();
    Main::m_LobbyWindow->OpenWindow();
    Lobby().InitMyCharData();
    Do("key a 1\nkey s 0.2\nstep 4");
    Meet({{.name = "달빛검사", .x = -250, .y = -140, .skin = 9, .angel = 3}});
    Meet({{.x = -250, .y = -140, .skin = 9, .chat = "Anyone for the Boar King? 안녕하세요!", .angel = 3}});
    Look("town-mob");

    Me().PlaceAt({-900, -60, 0});
    Look("town-west", 2);
    Me().PlaceAt({500, -60, 0});
    Look("town-east", 5);
    for (const float x : {960.f, 1520.f, 1940.f}) {
        Me().PlaceAt({x, -60, 0});
        Look(Format("town-doors{0}", x));
    }
    Tap("LobbyWindow.ClickLobbyChar");
    Look("portraits");
}

TOUR(LobbyFights) {
    CutOffServer();
    for (int boss = 0; boss < RaidBossCount; ++boss) {
        Lobby().SetLobbyStage(LobbyArea::FirstRaid + boss);
        Do("key a 0.1");
        Look(Format("raid{0}", boss), 0.2);
    }
    Main::m_RaidBossManager.back()->AddDamage(1e9f, true);
    Look("raid-won");

    User().m_MyClanName = "Lamplighters";
    for (const int area : {LobbyArea::FirstAzit, LobbyArea::FirstPrivateAzit}) {
        Lobby().SetLobbyStage(area);
        Meet({{.x = 150, .y = -70, .skin = 6, .hp = 600, .area = area, .clan = 2, .clanName = "Night Owls"}});
        Look(Format("hideout{0}", area), 1.2);
    }
    Me().AddDamage(1e5f);
    Look("ghost");
}
