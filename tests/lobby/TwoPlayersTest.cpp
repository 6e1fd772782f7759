/*
 * Plays two clients against the same server: the test's own game as the host, driven by Do(),
 * Tap() and TextOf(), and an OtherClient as the guest, driven by scripts of its own. What one does
 * reaches the other only when that other game is stepped, so most exchanges are an act, a step and
 * a look at the other side. The helpers leave windows open for each other: FoundClan() ends in the
 * clan window, Apply() needs it open on both sides, and Join() builds on Apply(). The hideout
 * tests also move the clock to the times of a battle's schedule.
 */
#include "battle/MyStat.h"
#include "lobby/field/LobbyCharManager.h"
#include "server/HideoutSchedule.h"
#include "support/GameTest.h"
#include "support/OtherClient.h"

namespace {

using server::HideoutBattle;
using server::HideoutKind;
using testing::EndsWith;
using testing::HasSubstr;

// The test's own game is the host, who founds the clan. The guest is a second client.
class TwoPlayers : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // The guest is made only once the host's game has been launched. A plain member would be
        // constructed along with the fixture, before SetUp(), hence the optional.
        m_Guest.emplace("guest-device");
    }

    // The player does that, and is told this.
    void Host(std::string_view commands, const std::string& notice) {
        Do(commands);
        // A failed ASSERT leaves only this helper. The test that called it goes on, so later
        // failures may merely follow from the first one.
        ASSERT_EQ(TakeNotice(), notice) << commands;
    }

    void Guest(std::string_view commands, const std::string& notice) {
        // The guest's notice is read from the label of the message box, so the script first waits
        // until that box is up. The box would stay over the guest's windows, which is why it is
        // closed with the back key once its text has matched.
        m_Guest->Do(Format("{0}\nwait MessageBoxManager.m_MainPanel", commands));
        ASSERT_EQ(m_Guest->TextOf("MessageBoxManager.m_Exp"), notice) << commands;
        m_Guest->Do("key back");
    }

    // Leaves the host in a clan window that was closed and opened again after the founding.
    // Callers either go on in that window or close it first.
    void FoundClan() {
        User().SetJewel(10000);
        Host(R"(tap MainMenuWindow.ClickGuildBtn
                tap Clan_MyClanInfo_Window.ClickCreateClanBtn
                type Clan_CreateClan_Window.m_ClanNameInput Night Moths
                tap Clan_CreateClan_Window.ClickCreateClanBtn)",
             ErrorList::Message(Text::ClanCreated));
        Do("step 1\ntap ClanWindow.CloseWindow\ntap MainMenuWindow.ClickGuildBtn");
    }

    // The guest's clan window must be open.
    void Apply() {
        // The host's clan window must be open as well, because the helper ends on its master tab,
        // where the step lets the new applicant's row appear. The search word is a part of the
        // name in another case: "moth" has to find "Night Moths".
        Guest(R"(tap ClanWindow.ClickClanList
                 type Clan_ClanList_Window.m_SearchClanNameInput moth
                 tap Clan_ClanList_Window.ClickSearchClanBtn
                 step 1
                 tap ClanListSlot.ClickRegClan)",
              ErrorList::Message(Text::ClanJoinRequested, "Night Moths"));
        Do("tap ClanWindow.ClickClanMaster\nstep 1");
    }

    // After this the host is on the master tab and the guest on the clan info tab, both windows
    // still open. The guest hears of the acceptance when it taps that tab, not at the moment the
    // host accepts.
    void Join() {
        Apply();
        Host("tap ClanWantMemberListSlot.ClickJoinOK", ErrorList::Message(Text::ApplicantAccepted));
        Guest("tap ClanWindow.ClickMyClanInfo", ErrorList::Message(Text::ClanJoined, "Night Moths"));
    }

    std::optional<OtherClient> m_Guest;
};

TEST_F(TwoPlayers, TalkInTheWorldChat) {
    Do(R"(tap MainMenuWindow.ClickChatBtn
          type NormalChatting_Window.m_ChatInput Anyone here?
          tap NormalChatting_Window.ClickSendMessageBtn
          step 1)");
    m_Guest->Do(R"(tap MainMenuWindow.ClickChatBtn
                   type NormalChatting_Window.m_ChatInput 안녕!
                   tap NormalChatting_Window.ClickSendMessageBtn
                   step 1)");
    // The guest never heard this line directly; it comes from the server, with the host's nickname
    // put into the brackets.
    EXPECT_EQ(m_Guest->TextOf("ClanChatLine.m_MessageLabel"), Format("World[{0}] Anyone here?", User().m_NickName));
    // The host's chat window has stayed open and gets eleven seconds to pick up the guest's line.
    // Its own line is row 0, so the answer is row 1.
    Step(11);
    EXPECT_THAT(TextOf("ClanChatLine.m_MessageLabel", 1), EndsWith("] 안녕!"));

    // The last line also rides on the guest's next position report, to be shown over its head.
    Tap("ChatWindow.CloseWindow");
    m_Guest->Do(R"(type NormalChatting_Window.m_ChatInput Over here
                   tap NormalChatting_Window.ClickSendMessageBtn
                   step 10)");
    // A chat line starts with its channel and the speaker's name, so a label that is exactly "Over
    // here" can only be the one over the guest's head. It must be there once, not twice.
    StepUntil([this] { return std::ranges::count(Try("screen").labels.value(), "Over here") == 1; });
}

TEST_F(TwoPlayers, LiveThroughAClan) {
    FoundClan();
    Host(R"(tap Clan_MyClanInfo_Window.ClickEditClanNotice
            type ChangeClanNoticeWindow.m_Input Bring lanterns
            tap ChangeClanNoticeWindow.ClickEditBtn)",
         ErrorList::Message(Text::ClanNoticeChanged));

    // Turned down in both ways, the guest may ask again each time.
    m_Guest->Do("tap MainMenuWindow.ClickGuildBtn");
    Apply();
    // The guest's list still shows the clan after Apply(), so the same button can be pressed a
    // second time while the first request is waiting.
    Guest("tap ClanListSlot.ClickRegClan", ErrorList::Message(Text::ClanJoinAlreadyRequested));
    Do("tap ClanWantMemberListSlot.ClickJoinNo\nstep 1");
    // With the only applicant refused there is no row left, and a tap on its button has to fail.
    EXPECT_TRUE(Try("tap ClanWantMemberListSlot.ClickJoinOK").error);
    Apply();
    Host("tap Clan_ClanMaster_Window.ClickRemoveAll", ErrorList::Message(Text::ApplicantsRejected));
    // The third request in this test. It succeeds only if neither refusal above left anything
    // behind on the server.
    Join();
    m_Guest->Do(R"(expect Clan_MyClanInfo_Window.m_ClanNoticeLabel Bring lanterns
                   expect Clan_MyClanInfo_Window.m_ClanMemberLabel 2 / 6)");

    // A clan line reaches the clan tab only.
    m_Guest->Do(R"(tap ClanWindow.CloseWindow
                   tap MainMenuWindow.ClickChatBtn
                   tap ChatWindow.ClickClanChat
                   type ClanChatting_Window.m_ChatInput Thanks!
                   tap ClanChatting_Window.ClickSendMessageBtn
                   step 1
                   tap ChatWindow.CloseWindow
                   tap MainMenuWindow.ClickGuildBtn)");
    Do("tap ClanWindow.CloseWindow\ntap MainMenuWindow.ClickChatBtn\nstep 1");
    // The chat opens on another tab than the clan's. That no line with a ban button can be tapped
    // there shows that the guest's words did not reach it.
    EXPECT_TRUE(Try("tap ClanChatLine.ClickBanBtn").error);
    Do("tap ChatWindow.ClickClanChat\nstep 1");
    // The expression has to match the whole label, and ".+" stands for the guest's nickname, which
    // the test does not compare.
    EXPECT_THAT(TextOf("ClanChatLine.m_MessageLabel"), testing::MatchesRegex(R"(Clan\[.+\] Thanks!)"));
    Tap("ChatWindow.CloseWindow");

    m_Guest->Do("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn\nstep 1");
    EXPECT_FALSE(m_Guest->IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));
    // The first tap paid and hid the reward mark; the button itself still answers, now with a
    // refusal.
    Guest("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn", ErrorList::Message(Text::ClanRewardAlreadyTaken));

    // The guest leaves, comes back and is removed. Only then may the master go.
    constexpr std::string_view leave = "tap Clan_MyClanInfo_Window.ClickLeaveClanBtn\ntap MessageBoxManager.ClickYes";
    Tap("MainMenuWindow.ClickGuildBtn");
    Host(leave, ErrorList::Message(Text::CannotLeaveClan));
    Guest(leave, ErrorList::Message(Text::ClanLeft));
    // The mail names the clan that was left. The last tap opens the clan window again, which
    // Join() needs.
    m_Guest->Do(R"(tap LobbyWindow.ClickMailBox
                   step 1
                   expect MailBoxListSlot.m_MessageLabel Night Moths
                   tap MainMenuWindow.ClickGuildBtn)");
    Join();
    Host(
        "tap ClanWindow.ClickClanMember\nstep 1\ntap ClanMemberListSlot.ClickOutMemberBtn\ntap "
        "MessageBoxManager.ClickYes",
        ErrorList::Message(Text::MemberRemoved));
    // The master's own row remains in the list, but it offers no button to remove him.
    EXPECT_TRUE(Try("tap ClanMemberListSlot.ClickOutMemberBtn").error);
    // The guest's window was open all the while and still stands on the clan info tab. The loss is
    // told when that tab is tapped again.
    Guest("tap ClanWindow.ClickMyClanInfo", ErrorList::Message(Text::ClanMembershipLost));
    EXPECT_TRUE(m_Guest->IsShowing("Clan_MyClanInfo_Window.m_ClanShowHideObjs[1]"));
    // The way from the clan window to the hideout map is tried here too. The map is closed again
    // so that the next tap lands in the clan window.
    Do("tap ClanWindow.ClickClanAzit\nwait AzitMapWindow.m_MainPanel\ntap AzitMapWindow.ClickCloseBtn");
    Tap("ClanWindow.ClickMyClanInfo");
    // The same script that was refused above succeeds now that the master is the last member.
    Host(leave, ErrorList::Message(Text::ClanLeft));
    EXPECT_EQ(User().m_MyClanIndex, NoClan);
}

TEST_F(TwoPlayers, ShareAFriendCode) {
    const std::string open = "tap MainMenuWindow.ClickMenuBtn\ntap OptionWindow.ClickRecom\n";
    // Both players enter the host's code. For the host it is his own and is refused, for the guest
    // it is a friend's and is accepted.
    const std::string enter = Format(
        "type FriendCodeWindow.m_MessageInputLabel {0}\ntap FriendCodeWindow.ClickSendMessage", User().m_RecomCode);
    Host(open + enter, ErrorList::Message(Text::FriendCodeIsOwn));
    // A refusal leaves the window open, so the host can still read his own code there. Acceptance
    // closes it on the guest's side.
    EXPECT_EQ(TextOf("FriendCodeWindow.m_MyCodeLabel"), Format("Your code: {0}", User().m_RecomCode));
    Guest(open + enter, ErrorList::Message(Text::FriendCodeAccepted));
    EXPECT_FALSE(m_Guest->IsShowing("FriendCodeWindow.m_MainPanel"));

    // Read before the mail is collected, so that the difference is the host's reward for a code
    // someone else has used.
    const int64_t jewels = User().m_HaveJewel;
    Do("key back\nkey back\nstep 1\ntap LobbyWindow.ClickMailBox\nstep 1\ntap MailBoxWindow.ClickAllGet\nstep 1");
    EXPECT_EQ(User().m_HaveJewel, jewels + 300);
}

class TwoPlayersInAHideout : public TwoPlayers {
protected:
    // The hideout that an icon tap without a row number opens. It serves both as the offset from
    // LobbyArea::FirstAzit and as the key into the two hideout tables.
    static constexpr int TopOfTheMap = 3;
    static constexpr std::string_view OpenMail = "tap LobbyWindow.ClickTownStage\ntap LobbyWindow.ClickMailBox\nstep 1";

    // The kind is used as a part of control names: "PrivateAzit" gives
    // LobbyWindow.ClickEnterPrivateAzitMap and PrivateAzitIcon.ClickBtn. The script starts from
    // the lobby and ends with the hideout's info window open.
    static std::string OpenHideout(std::string_view kind) {
        return Format("tap LobbyWindow.ClickEnter{0}Map\nstep 1\ntap {0}Icon.ClickBtn\nstep 1", kind);
    }

    // The host goes first, so his commands have finished before the guest begins.
    void Both(std::string_view commands) {
        Do(commands);
        m_Guest->Do(commands);
    }

    // The two take turns, a second at a time.
    void Pass(int seconds) {
        // Stepping one game for the whole time and then the other would let them fight one after
        // another. In turns, neither is ever more than a second ahead.
        for (int second = 0; second < seconds; ++second) Both("step 1");
    }

    // The guest's game learns of the new time with its next position report.
    void JumpTo(int64_t time) {
        // The clock command takes a distance, not a time: with the wall clock at 940, a jump to
        // 1000 sends 60. The six seconds that follow are played by both, so the games stand a
        // little after the given time when this returns.
        Do(Format("clock {0}", static_cast<double>(time) - m_Driver->WallClock()));
        Pass(6);
    }

    HideoutBattle AwaitRegistration(HideoutKind kind) {
        // Registration for the next battle opens when the present one ends. Asking the schedule
        // again at exactly that second gives the next battle, whatever the clock reads after the
        // jump.
        const int64_t opening = server::BattleAt(kind, ToInt64(m_Driver->WallClock())).endTime;
        JumpTo(opening);
        return server::BattleAt(kind, opening);
    }
};

TEST_F(TwoPlayersInAHideout, WinItAsAClanAndAreBothPaidByMail) {
    FoundClan();
    m_Guest->Do("tap MainMenuWindow.ClickGuildBtn");
    Join();
    Both("tap ClanWindow.CloseWindow\ntap MainMenuWindow.ClickChatBtn\ntap ChatWindow.ClickClanChat");
    Do("type ClanChatting_Window.m_ChatInput To the bastion!\ntap ClanChatting_Window.ClickSendMessageBtn");
    Pass(11);
    EXPECT_THAT(m_Guest->TextOf("ClanChatLine.m_MessageLabel"), EndsWith("To the bastion!"));
    Both("tap ChatWindow.CloseWindow");

    const HideoutBattle battle = AwaitRegistration(HideoutKind::Clan);
    // Both stand before the same hideout, so the two answers to the same button differ only by the
    // rank in the clan.
    Both(OpenHideout("Azit"));
    Guest("tap AzitInfoWindow.ClickRegBtn", ErrorList::Message(Text::ClanMasterOnly));
    Host("tap AzitInfoWindow.ClickRegBtn", ErrorList::Message(Text::AzitRegistered));
    Host("tap AzitInfoWindow.ClickAttackBtn", ErrorList::Message(Text::AzitGatesNotOpen));
    // The clan is listed as soon as it has registered, but nobody has entered yet.
    EXPECT_EQ(TextOf("AzitBattleRegClanListSlot.m_ClanMemberCntLabel"), "0 / 6");

    JumpTo(battle.enterTime);
    Both("tap AzitInfoWindow.ClickAttackBtn\nstep 1");
    EXPECT_EQ(Main::m_LobbyCharManager->m_LobbyStageType, LobbyArea::FirstAzit + TopOfTheMap);
    JumpTo(battle.startTime);
    // Entering alone does not start the fight. The attack mode is looked at once the battle has
    // been running for a while.
    Pass(15);
    EXPECT_EQ(User().m_isAzitAttackMode, 1);

    JumpTo(battle.endTime);
    // OpenMail first goes back to the town, because both are still inside the hideout when the
    // battle ends.
    Both(OpenMail);
    Both("expect MailBoxListSlot.m_MessageLabel Clan hideout reward\ntap MailBoxListSlot.ClickGetRewardBtn\nstep 1");
    EXPECT_EQ(Held(Item::AzitBox), Tables().Find_AZT_Table(TopOfTheMap)->m_RewardMedal);
    m_Guest->Do("key back");
    // The win must be visible to others than the host, so the owner's name is read in the guest's
    // game.
    m_Guest->Do(OpenHideout("Azit"));
    m_Guest->Do("expect AzitInfoWindow.m_OwnerClanNameLabel Night Moths");
}

TEST_F(TwoPlayersInAHideout, FightForItUntilOneIsAGhostAndOnlyTheOtherIsPaid) {
    // Makes the host the stronger of the two. The experience is raised first, and the stats and
    // the lobby character are set up afterwards, so that both start from the new value.
    User().m_CurExp.fill(1'000'000);
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Main::m_LobbyCharManager->InitMyCharData();

    // The guest registers first, and so would win a tie.
    const HideoutBattle battle = AwaitRegistration(HideoutKind::Private);
    Both(OpenHideout("PrivateAzit"));
    Guest("tap PrivateAzitInfoWindow.ClickRegBtn", ErrorList::Message(Text::AzitRegistered));
    Host("tap PrivateAzitInfoWindow.ClickRegBtn", ErrorList::Message(Text::AzitRegistered));
    Step(1);
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_RegClanCntLabel"), "2");

    JumpTo(battle.enterTime);
    Both("tap PrivateAzitInfoWindow.ClickAttackBtn\nstep 1");
    Pass(3);
    // The list can hold slots that are not in use, so being in it is not enough; the character's
    // node must also be active.
    const auto seesTheGuest = [] {
        return std::ranges::any_of(Main::m_LobbyCharManager->m_OtherCharList,
                                   [](const LobbyCharSlot* other) { return other->GetNode().IsActive(); });
    };
    EXPECT_TRUE(seesTheGuest());

    JumpTo(battle.startTime);
    Pass(60);
    // The guest has vanished from the host's view and the host is no ghost himself, which makes
    // the host the winner.
    EXPECT_FALSE(seesTheGuest());
    EXPECT_EQ(User().m_isGhostMode, 0);

    JumpTo(battle.endTime);
    Both(OpenMail);
    Do("tap MailBoxListSlot.ClickGetRewardBtn\nstep 1");
    EXPECT_EQ(Held(Item::PrivateAzitBox), Tables().Find_PAZT_Table(TopOfTheMap)->m_RewardMedal);
    // The guest's mailbox is open at this point. Its screen must not offer any reward to take.
    EXPECT_THAT(m_Guest->Do("screen"), testing::Not(HasSubstr("MailBoxListSlot.ClickGetRewardBtn")));
}

TEST_F(TwoPlayersInAHideout, TheMapMarksARegistrationOnceItIsMade) {
    // Only a clan's master can register for the clan hideout, so the clan has to exist before the
    // first round.
    FoundClan();
    Tap("ClanWindow.CloseWindow");
    for (const auto& [kind, word] : {std::pair{HideoutKind::Clan, "Azit"}, {HideoutKind::Private, "PrivateAzit"}}) {
        AwaitRegistration(kind);
        Do(OpenHideout(word));
        Host(Format("tap {0}InfoWindow.ClickRegBtn", word), ErrorList::Message(Text::AzitRegistered));
        Do(Format("step 1\ntap {0}InfoWindow.CloseWindow", word));
        EXPECT_TRUE(IsShowing(Format("{0}Icon.m_BallonTipRoot", word))) << word;
        // The next round enters from the lobby, so the map must be closed as well as the info
        // window.
        Tap(Format("{0}MapWindow.ClickCloseBtn", word));
    }
}

}  // namespace
