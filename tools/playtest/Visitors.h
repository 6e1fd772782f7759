#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/net/PHPServerLayer.h"
#include "lobby/field/LobbyCharManager.h"

// Another player, as a position reply lists them.
struct Visitor {
    static constexpr int FirstId = 900'001;

    std::string Record() const {
        return Format("{0}`{1}`{2}`{3}`{4}`{5}`{6}`{7}`{8}`{9}`{10}`{11}`Pip`{12}&", id, name, x, y, skin, chat, stats,
                      hp, area, clan, clanName, angel, Main::m_ServerTime);
    }

    int id = FirstId;
    std::string name = "Mira";
    float x = 0;
    float y = 0;
    int skin = 0;
    std::string chat;
    // Attack 100, a blow every second, never a critical one.
    std::string stats = "100,1000,2,100,1,0,1,7,";
    float hp = 1000;
    int area = LobbyArea::Town;
    int clan = NoClan;
    std::string clanName;
    int angel = LobbyCharData::NoAngel;
};

// Stand-ins for the other players of a running game.
namespace Visitors {

// From now on the server's own replies no longer replace the visitors.
inline void CutOffServer() {
    Main::m_PHPServerLayer->url = "http://127.0.0.1:1/";
}

inline void Meet(const std::vector<Visitor>& visitors) {
    std::string payload;
    for (const Visitor& visitor : visitors) payload += visitor.Record();
    Main::m_PHPServerLayer->Dispatch("reportmypos?1&" + payload);
}

}  // namespace Visitors
