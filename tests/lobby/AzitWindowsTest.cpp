/*
 * Feeds server replies to the map and detail windows of the clans' hideouts and the private ones,
 * and checks the labels, notices and stored data that follow. A reply is a name, a result code
 * after the question mark, and records ended by & whose fields are parted by `. Code 1 is success,
 * and the refusals are tried with other codes. A detail reply carries its hideout's number, which
 * tells a late one from that of the hideout shown.
 */
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/field/LobbyCharManager.h"
#include "support/GameTest.h"

using ErrorList::Message;

namespace {

// Two fields in one string, ten minutes apart: the time of entry and the end.
constexpr std::string_view Dates = "2027-01-21 12:20:00`2027-01-21 12:30:00";

class AzitWindows : public GameTest {
protected:
    // Icons are counted from the top of the map, where the last hideout lies.
    static constexpr int IconOf(int azit) { return AzitCount - 1 - azit; }

    void OpenDetail(auto* map, std::string_view icon, int azit) {
        map->OpenWindow();
        Tap(Format("{0}.ClickBtn", icon), IconOf(azit));
        Step(1);
    }
};

TEST_F(AzitWindows, TheMapStoresTheScheduleAndMarksACurrentRegistration) {
    PrivateAzitMapWindow& map = *Main::m_PrivateAzitMapWindow;
    map.OpenWindow();
    EXPECT_FALSE(IsShowing("PrivateAzitIcon.m_BallonTipRoot", IconOf(0)));
    Step(1);

    // The reply's current battle is 7, so a registration for battle 6 is out of date and shows no
    // balloon. Once the state is 1, the balloon appears only while the owner is -1.
    const struct {
        int state, registeredBattle, owner;
        std::string_view balloon;
    } cases[] = {{0, 7, 5, "등록됨"}, {0, 6, 5, ""}, {1, 7, -1, "전투중"}, {1, 7, 5, ""}};
    for (const auto& [state, registeredBattle, owner, balloon] : cases) {
        Reply(Format("getprivateazittableinfo?1&{0}`7`{1}`{2}`2&9`1`Lost&2`{3}`Mira&", state, Dates, registeredBattle,
                     owner));
        const bool isShown = IsShowing("PrivateAzitIcon.m_BallonTipRoot", IconOf(2));
        EXPECT_EQ(isShown ? TextOf("PrivateAzitIcon.m_ClanStateLabel", IconOf(2)) : "", balloon);
        EXPECT_FALSE(IsShowing("PrivateAzitIcon.m_BallonTipRoot", IconOf(1)));
    }
    EXPECT_EQ(TextOf("PrivateAzitIcon.m_OwnerClanNameLabel", IconOf(2)), "Mira");
    EXPECT_EQ(map.m_NextPrivateAzitBattleEnterTime, CommonFuctions::strToTime("2027-01-21 12:20:00"));
    // The start, 12:25, is not in the reply; it lies 300 seconds after the entry.
    EXPECT_EQ(map.m_NextPrivateAzitBattleStartTime, map.m_NextPrivateAzitBattleEnterTime + 300);
    EXPECT_EQ(map.m_NextPrivateAzitBattleEndTime, map.m_NextPrivateAzitBattleEnterTime + 600);
}

TEST_F(AzitWindows, TheDetailShowsItsOwnHideoutsStateAndChallengers) {
    OpenDetail(Main::m_PrivateAzitMapWindow, "PrivateAzitIcon", 1);
    // The window is already open on hideout 1, and this call for hideout 3 must not move it: the
    // replies for 1 still reach the labels below.
    Main::m_PrivateAzitInfoWindow->OpenWindow(*Tables().Find_PAZT_Table(3));
    for (const auto& [state, owner, text] : {std::tuple{0, -1, 303}, {1, 4, 304}, {1, -1, 305}}) {
        Reply(Format("getprivateazitinfo?1&1`{0}`{1}`{2}`Mira`2`Tobi&8`Ana``1234.9&", state, Dates, owner));
        EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_AzitStateLabel"), Message(text));
    }
    // Names hideout 4, so the labels below keep what the last reply for hideout 1 put there. Its
    // challenger's 1234.9 is cut to 1234, not rounded.
    Reply(Format("getprivateazitinfo?1&4`0`{0}`1`Outside`9`&", Dates));
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_SlectedAreaImageAreaName"), "Gull's Lighthouse");
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_OwnerClanNameLabel"), "Mira");
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_PastOwnerClanNameLabel"), "Tobi");
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_RegClanCntLabel"), "1");
    EXPECT_EQ(TextOf("PrivateAzitBattleRegUserListSlot.m_AttackStrLabel"), "1234");
}

TEST_F(AzitWindows, TheLateDetailOfAHideoutClosedMeanwhileStaysOutOfTheOneShown) {
    OpenDetail(Main::m_PrivateAzitMapWindow, "PrivateAzitIcon", 2);
    Main::m_PrivateAzitInfoWindow->CloseWindow();
    Tap("PrivateAzitIcon.ClickBtn", IconOf(1));
    Step(1);

    // Its data is stored in the table row of hideout 2, but the window, now on hideout 1, takes
    // over neither owner nor challengers.
    Reply(Format("getprivateazitinfo?1&2`1`{0}`4`Mira`3`Tobi&9`Ola``99&", Dates));
    EXPECT_EQ(Tables().Find_PAZT_Table(2)->m_OwnerUserName, "Mira");
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_SlectedAreaImageAreaName"), "Gull's Lighthouse");
    EXPECT_THAT(TextOf("PrivateAzitInfoWindow.m_OwnerClanNameLabel"), testing::Not(testing::HasSubstr("Mira")));
    EXPECT_FALSE(Try("get PrivateAzitBattleRegUserListSlot.m_UserNameLabel").visible.value_or(false));
}

TEST_F(AzitWindows, APlayerWithoutAClanHasNoPartInTheClansHideouts) {
    OpenDetail(Main::m_AzitMapWindow, "AzitIcon", 0);
    Tap("AzitInfoWindow.ClickRegBtn");
    EXPECT_EQ(TakeNotice(), Message(266));
    Tap("AzitInfoWindow.ClickAttackBtn");
    EXPECT_EQ(TakeNotice(), Message(257));
    EXPECT_EQ(TakeNotice(), std::nullopt);

    // Carries a registration for battle 7, which is not kept for a player who has no clan.
    Reply(Format("getazittableinfo?1&0`7`{0}`7`2&", Dates));
    EXPECT_EQ(ClanAzit::Registration(), AzitRegistration{});
}

TEST_F(AzitWindows, EachRefusalHasItsMessage) {
    // {0} becomes azit or privateazit, so both kinds share one set of messages. nullopt stands for
    // a reply that brings no notice.
    const std::pair<std::string_view, std::optional<std::string>> refusals[] = {
        {"reg{0}attack?0", ""},           {"reg{0}attack?2", Message(283)},
        {"reg{0}attack?3", Message(284)}, {"reg{0}attack?4", Message(125)},
        {"start{0}?2", Message(290)},     {"start{0}?3", Message(286)},
        {"start{0}?4", Message(287)},     {"start{0}?5", Message(288)},
        {"start{0}?6", Message(125)},     {"start{0}?7", Message(289)},
        {"start{0}?10", Message(291)},    {"start{0}?8", std::nullopt},
        {"get{0}tableinfo?0", ""},        {"get{0}info?0", ""},
        {"report{0}?0", std::nullopt}};
    for (const char* kind : {"azit", "privateazit"}) {
        for (const auto& [head, notice] : refusals) {
            Reply(Format(head, kind) + "&1&");
            EXPECT_EQ(TakeNotice(), notice) << Format(head, kind);
        }
    }
    EXPECT_EQ(Main::m_LobbyCharManager->m_LobbyStageType, LobbyArea::Town);
}

TEST_F(AzitWindows, AnEntryLeadsToTheHideoutThatTheReplyNamesLast) {
    OpenDetail(Main::m_PrivateAzitMapWindow, "PrivateAzitIcon", 1);
    // A last number of 3 is added to the base, 20 for private hideouts and 10 for the clans',
    // which gives 23 and 13. No number, or a last one of 7, gives the base itself.
    const std::pair<std::string_view, int> entries[] = {
        {"startprivateazit?1&2&3&", 23}, {"startprivateazit?1&", 20}, {"startazit?1&2&3&", 13}, {"startazit?1&7&", 10}};
    for (const auto& [reply, area] : entries) {
        User().m_isGhostMode = 1;
        Reply(reply);
        EXPECT_EQ(Main::m_LobbyCharManager->m_LobbyStageType, area) << reply;
        EXPECT_EQ(User().m_isGhostMode, 0);
        EXPECT_FALSE(Main::m_PrivateAzitMapWindow->m_isVisible || Main::m_PrivateAzitInfoWindow->m_isVisible);
    }
}

// Presses in the same frame all come before the reply. Once it is in, the button sends again.
TEST_F(AzitWindows, ASecondPressBeforeTheReplySendsNothing) {
    OpenDetail(Main::m_PrivateAzitMapWindow, "PrivateAzitIcon", 1);
    PrivateAzitInfoWindow& window = *Main::m_PrivateAzitInfoWindow;
    // A registration that is in is refused the next time, so its notice changes from 282 to 284;
    // the attack is refused with 290 each time.
    const struct {
        void (PrivateAzitInfoWindow::*press)();
        int notice, noticeAfter;
    } buttons[] = {{&PrivateAzitInfoWindow::ClickRegBtn, 282, 284}, {&PrivateAzitInfoWindow::ClickAttackBtn, 290, 290}};
    for (const auto& [press, notice, noticeAfter] : buttons) {
        (window.*press)();
        (window.*press)();
        EXPECT_EQ(TakeNotice(), Message(notice));
        EXPECT_EQ(TakeNotice(), std::nullopt);
        (window.*press)();
        EXPECT_EQ(TakeNotice(), Message(noticeAfter));
    }
}

}  // namespace
