#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderWinWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/RankingRewardWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "tours/Tour.h"

namespace {

// Records of an id, a name and a score that goes by the step from one to the next.
std::string Standings(double best, double step) {
    std::string records;
    for (const char* name : {"달빛검사", "Mira", "Sir Halloran the Bold", "ひかり", "Tobi", "星河", "Wick", "Ana"}) {
        records += Format("id`{0}`{1}&", name, std::exchange(best, best + step));
    }
    return records;
}

}  // namespace

TOUR(Ladders) {
    const auto visit = [this](LadderWindow& ladder, LadderWinWindow& victory, std::string_view name) {
        ladder.OpenWindow();
        Look(Format("ladder-{0}", name));
        Tap(Format("{0}RankingSlot.ClickAttackBtn", name), 1);
        Do(Format("tap {0}StartWindow.ClickSlot3\ntap {0}StartWindow.ClickSlot1", name));
        Look(Format("ladder-{0}-start", name));
        Do(Format("tap {0}StartWindow.CloseWindow\ntap {0}Window.CloseWindow", name));
        victory.OpenWindow();
        Look("ladder-victory");
        victory.CloseWindow();
    };
    visit(*Main::m_PvPWindow, *Main::m_PvPWinWindow, "PvP");
    visit(*Main::m_Tournament2Window, *Main::m_Tournament2WinWindow, "Tournament2");
    visit(*Main::m_Tournament3Window, *Main::m_Tournament3WinWindow, "Tournament3");
    visit(*Main::m_Tournament4Window, *Main::m_Tournament4WinWindow, "Tournament4");

    Main::m_Tournament4WinWindow->OpenWindow();
    Reply("wintournament4?1&1`2&");
    Look("ranking-reward");
    Main::m_RankingRewardWindow->CloseWindow();
    Main::m_Tournament4WinWindow->CloseWindow();
    Main::m_RankingRewardWindow->OpenWindow(ErrorList::Message(Text::LadderDefeat), 0, Item::PvPBox, 10);
    Look("ranking-consolation");
}

TOUR(Rankings) {
    Main::m_InfinityDungeonRankingWindow->OpenWindow();
    Look("time-attack-empty");
    Reply("infinitydungeonranking?1&95.25`12&" + Standings(41.507, 4.321));
    Look("time-attack");
    Do("key back");

    User().m_iInfinityRankingEndCoolTime = Main::m_ServerTime + 1234;
    Main::m_InfinityDungeon2RankingWindow->OpenWindow();
    Step(0.5);
    Reply("infinitydungeon2ranking?1&1234567`108&" + Standings(98'765'432'100, -8'765'432'101));
    Look("endless");
    Do("key back");
    Main::m_InfinityDungeon2RankingWindow->OpenWindow(false);
    Look("endless-in-battle");
    Do("key back");

    Main::m_StageRankingWindow->OpenWindow();
    Step(0.5);
    Reply("getstageranking?1&" + Standings(287, -31));
    Look("stage-ranking");
}

TOUR(HideoutWindows) {
    const std::string times = "2027-01-21 12:20:00`2027-01-21 12:30:00";
    const std::string map = Format("?1&0`7`{0}`7`1&0`3`Night Watch&1`-1`&2`4`달빛기사단&3`5`Embers&", times);
    const std::string detail = Format("?1&2`0`{0}`4`달빛기사단`3`Night Watch&", times);

    Main::m_AzitMapWindow->OpenWindow();
    Step(0.5);
    Reply("getazittableinfo" + map);
    Look("hideouts-clan");
    Tap("AzitIcon.ClickBtn", 1);
    Look("hideout-unheld");
    Reply("getazitinfo" + detail + "5`Embers`Mira`12`0`14`9&6`ひかりの団`Sir Halloran`3`0`8`2&");
    Look("hideout-clan");
    Do("key back\nkey back");

    Main::m_PrivateAzitMapWindow->OpenWindow();
    Step(0.5);
    Reply("getprivateazittableinfo" + map);
    Look("hideouts-private");
    Do("tap PrivateAzitIcon.ClickBtn 1\nstep 0.5");
    Reply("getprivateazitinfo" + detail + "5`Mira`Embers`18250.5&6`달빛검사``940&");
    Look("hideout-private");
}
