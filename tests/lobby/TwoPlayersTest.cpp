#include "support/GameTest.h"
#include "support/OtherClient.h"

namespace {

using testing::EndsWith;

// The test's own game is the host, who founds the clan. The guest is a second client.
class TwoPlayers : public GameTest {
protected:
    void SetUp() override {
        Launch();
        m_Guest.emplace("guest-device");
    }

    // The player does that, and is told this.
    void Host(std::string_view commands, const std::string& notice) {
        Do(commands);
        ASSERT_EQ(TakeNotice(), notice) << commands;
    }

    void Guest(std::string_view commands, const std::string& notice) {
        m_Guest->Do(Format("{0}\nwait MessageBoxManager.m_MainPanel", commands));
        ASSERT_EQ(m_Guest->TextOf("MessageBoxManager.m_Exp"), notice) << commands;
        m_Guest->Do("key back");
    }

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
        Guest(R"(tap ClanWindow.ClickClanList
                 type Clan_ClanList_Window.m_SearchClanNameInput moth
                 tap Clan_ClanList_Window.ClickSearchClanBtn
                 step 1
                 tap ClanListSlot.ClickRegClan)",
              ErrorList::Message(Text::ClanJoinRequested, "Night Moths"));
        Do("tap ClanWindow.ClickClanMaster\nstep 1");
    }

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
    EXPECT_EQ(m_Guest->TextOf("ClanChatLine.m_MessageLabel"), Format("World[{0}] Anyone here?", User().m_NickName));
    Step(11);
    EXPECT_THAT(TextOf("ClanChatLine.m_MessageLabel", 1), EndsWith("] 안녕!"));

    // The last line also rides on the guest's next position report, to be shown over its head.
    Tap("ChatWindow.CloseWindow");
    m_Guest->Do(R"(type NormalChatting_Window.m_ChatInput Over here
                   tap NormalChatting_Window.ClickSendMessageBtn
                   step 10)");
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
    Guest("tap ClanListSlot.ClickRegClan", ErrorList::Message(Text::ClanJoinAlreadyRequested));
    Do("tap ClanWantMemberListSlot.ClickJoinNo\nstep 1");
    EXPECT_TRUE(Try("tap ClanWantMemberListSlot.ClickJoinOK").error);
    Apply();
    Host("tap Clan_ClanMaster_Window.ClickRemoveAll", ErrorList::Message(Text::ApplicantsRejected));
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
    EXPECT_TRUE(Try("tap ClanChatLine.ClickBanBtn").error);
    Do("tap ChatWindow.ClickClanChat\nstep 1");
    EXPECT_THAT(TextOf("ClanChatLine.m_MessageLabel"), testing::MatchesRegex(R"(Clan\[.+\] Thanks!)"));
    Tap("ChatWindow.CloseWindow");

    m_Guest->Do("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn\nstep 1");
    EXPECT_FALSE(m_Guest->IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));
    Guest("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn", ErrorList::Message(Text::ClanRewardAlreadyTaken));

    // The guest leaves, comes back and is removed. Only then may the master go.
    constexpr std::string_view leave = "tap Clan_MyClanInfo_Window.ClickLeaveClanBtn\ntap MessageBoxManager.ClickYes";
    Tap("MainMenuWindow.ClickGuildBtn");
    Host(leave, ErrorList::Message(Text::CannotLeaveClan));
    Guest(leave, ErrorList::Message(Text::ClanLeft));
    m_Guest->Do(R"(tap LobbyWindow.ClickMailBox
                   step 1
                   expect MailBoxListSlot.m_MessageLabel Night Moths
                   tap MainMenuWindow.ClickGuildBtn)");
    Join();
    Host(
        "tap ClanWindow.ClickClanMember\nstep 1\ntap ClanMemberListSlot.ClickOutMemberBtn\ntap "
        "MessageBoxManager.ClickYes",
        ErrorList::Message(Text::MemberRemoved));
    EXPECT_TRUE(Try("tap ClanMemberListSlot.ClickOutMemberBtn").error);
    Guest("tap ClanWindow.ClickMyClanInfo", ErrorList::Message(Text::ClanMembershipLost));
    EXPECT_TRUE(m_Guest->IsShowing("Clan_MyClanInfo_Window.m_ClanShowHideObjs[1]"));
    Do("tap ClanWindow.ClickClanAzit\nwait AzitMapWindow.m_MainPanel\ntap AzitMapWindow.ClickCloseBtn");
    Tap("ClanWindow.ClickMyClanInfo");
    Host(leave, ErrorList::Message(Text::ClanLeft));
    EXPECT_EQ(User().m_MyClanIndex, NoClan);
}

TEST_F(TwoPlayers, ShareAFriendCode) {
    const std::string open = "tap MainMenuWindow.ClickMenuBtn\ntap OptionWindow.ClickRecom\n";
    const std::string enter = Format(
        "type FriendCodeWindow.m_MessageInputLabel {0}\ntap FriendCodeWindow.ClickSendMessage", User().m_RecomCode);
    Host(open + enter, ErrorList::Message(Text::FriendCodeIsOwn));
    EXPECT_EQ(TextOf("FriendCodeWindow.m_MyCodeLabel"), Format("Your code: {0}", User().m_RecomCode));
    Guest(open + enter, ErrorList::Message(Text::FriendCodeAccepted));
    EXPECT_FALSE(m_Guest->IsShowing("FriendCodeWindow.m_MainPanel"));

    const int64_t jewels = User().m_HaveJewel;
    Do("key back\nkey back\nstep 1\ntap LobbyWindow.ClickMailBox\nstep 1\ntap MailBoxWindow.ClickAllGet\nstep 1");
    EXPECT_EQ(User().m_HaveJewel, jewels + 300);
}

}  // namespace
