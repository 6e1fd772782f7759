/*
 * Plays chat, clans and hideout battles with two running games on one server, to check what one
 * player's actions do to the other's screen. Commands go to the test's own game through Do and to
 * the other through m_Tobi, and Both and Pass keep the two in step. A battle test registers, then
 * jumps the clock to the entry, start and end times in that order, and finally reads the reward
 * from the mail.
 */
#include "battle/MyStat.h"
#include "lobby/field/LobbyCharManager.h"
#include "server/HideoutSchedule.h"
#include "support/GameTest.h"
#include "support/OtherClient.h"

using server::HideoutBattle;
using server::HideoutKind;
using testing::HasSubstr;

namespace {

// Waits for the button first, because a notice may depend on a server reply that has not come yet.
constexpr std::string_view DismissNotice = "wait MessageBoxManager.m_OKBtn\ntap MessageBoxManager.ClickYes\nstep 1";

// Mira is the test's own game, and Tobi a process of his own on her server.
class TwoClients : public GameTest {
protected:
    // Launch has to come first, since the second game joins the server it brings up. That is also
    // why m_Tobi is an optional, filled here and not on construction.
    void SetUp() override {
        Launch();
        m_Tobi.emplace("tobis-phone");
        Do(Rename("Mira"));
        m_Tobi->Do(Rename("Tobi"));
    }

    static std::string Rename(std::string_view name) {
        return Format(R"(tap MainMenuWindow.ClickMenuBtn
                         tap OptionWindow.ClickChangeNickNameBtn
                         type CreateNickNameWindow.m_MessageInputLabel {0}
                         tap CreateNickNameWindow.ClickSendMessage
                         {1}
                         key back)",
                      name, DismissNotice);
    }

    void Both(std::string_view commands) {
        Do(commands);
        m_Tobi->Do(commands);
    }

    // The two take turns, a second at a time.
    void Pass(int seconds) {
        for (int second = 0; second < seconds; ++second) Both("step 1");
    }

    // Tobi's game learns of the new time with its next position report.
    void JumpTo(int64_t time) {
        // The clock command takes an offset from the wall clock: with the wall clock at 1000, a
        // target of 4600 gives 3600. Pass then runs on, so the games are some seconds beyond the
        // given time on return.
        Do(Format("clock {0}", static_cast<double>(time) - m_Driver->WallClock()));
        Pass(6);
    }

    HideoutBattle AwaitRegistration(HideoutKind kind) {
        // Registration for the next battle opens when the present one ends. Asking BattleAt for
        // that very moment therefore gives the coming battle, whose times the caller jumps to
        // next.
        const int64_t opening = server::BattleAt(kind, ToInt64(m_Driver->WallClock())).endTime;
        JumpTo(opening);
        return server::BattleAt(kind, opening);
    }

    // The order is fixed by the steps themselves: the clan must exist before Tobi can apply, and
    // he must apply before Mira can accept. The jewels are there to pay for the founding.
    void FoundAClanTogether() {
        User().SetJewel(10000);
        Do(R"(tap MainMenuWindow.ClickGuildBtn
              tap Clan_MyClanInfo_Window.ClickCreateClanBtn
              type Clan_CreateClan_Window.m_ClanNameInput Moths
              tap Clan_CreateClan_Window.ClickCreateClanBtn)");
        Do(DismissNotice);
        m_Tobi->Do(R"(tap MainMenuWindow.ClickGuildBtn
                      tap ClanWindow.ClickClanList
                      wait ClanListSlot.m_JoinBtnRoot
                      tap ClanListSlot.ClickRegClan)");
        m_Tobi->Do(DismissNotice);
        // Closes and reopens the clan window after the application, so that Mira's game has the
        // new applicant to show.
        Do(R"(tap ClanWindow.CloseWindow
              tap MainMenuWindow.ClickGuildBtn
              step 1
              tap ClanWindow.ClickClanMaster
              wait ClanWantMemberListSlot.m_WantMemberNameLabel
              tap ClanWantMemberListSlot.ClickJoinOK)");
        Do(DismissNotice);
        m_Tobi->Do("tap ClanWindow.ClickMyClanInfo");
        m_Tobi->Do(DismissNotice);
        m_Tobi->Do("expect Clan_MyClanInfo_Window.m_ClanNameLabel Moths");
        Both("tap ClanWindow.CloseWindow\nstep 1");
    }

    // The hideout at the top of the map.
    static std::string OpenHideout(std::string_view kind) {
        // The kind, Azit or PrivateAzit, fits into both the map button and the icon name.
        return Format("tap LobbyWindow.ClickEnter{0}Map\nstep 1\ntap {0}Icon.ClickBtn\nstep 1", kind);
    }

    static constexpr std::string_view OpenMail = "tap LobbyWindow.ClickTownStage\ntap LobbyWindow.ClickMailBox\nstep 1";

    std::optional<OtherClient> m_Tobi;
};

TEST_F(TwoClients, ChatFoundAClanAndWinItsHideout) {
    Both("tap MainMenuWindow.ClickChatBtn");
    m_Tobi->Do("type NormalChatting_Window.m_ChatInput Any clans?\ntap NormalChatting_Window.ClickSendMessageBtn");
    // Chat reaches the other game with a delay, so both run on for 11 s before the text is looked
    // for.
    Pass(11);
    EXPECT_THAT(TextOf("ClanChatLine.m_MessageLabel"), HasSubstr("Any clans?"));
    Both("tap ChatWindow.CloseWindow");

    FoundAClanTogether();

    Both("tap MainMenuWindow.ClickChatBtn\ntap ChatWindow.ClickClanChat");
    Do("type ClanChatting_Window.m_ChatInput To the bastion!\ntap ClanChatting_Window.ClickSendMessageBtn");
    Pass(11);
    EXPECT_THAT(m_Tobi->TextOf("ClanChatLine.m_MessageLabel"), HasSubstr("To the bastion!"));
    Both("tap ChatWindow.CloseWindow");

    const HideoutBattle battle = AwaitRegistration(HideoutKind::Clan);
    Both(OpenHideout("Azit"));
    // Tobi is a plain member and is refused with message 266, while the same button works for
    // Mira, who founded the clan.
    m_Tobi->Do("tap AzitInfoWindow.ClickRegBtn\nwait MessageBoxManager.m_OKBtn");
    EXPECT_EQ(m_Tobi->TextOf("MessageBoxManager.m_Exp"), ErrorList::Message(266));
    m_Tobi->Do(DismissNotice);
    Tap("AzitInfoWindow.ClickRegBtn");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(282));
    // Entry is not open yet, so attacking now brings message 290 and nobody is counted inside.
    Tap("AzitInfoWindow.ClickAttackBtn");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(290));
    EXPECT_EQ(TextOf("AzitBattleRegClanListSlot.m_ClanMemberCntLabel"), "0 / 6");

    JumpTo(battle.enterTime);
    Both("tap AzitInfoWindow.ClickAttackBtn\nstep 1");
    // The hideout at the top of the map has index 3, the same index used for its reward table
    // below.
    EXPECT_EQ(Main::m_LobbyCharManager->m_LobbyStageType, LobbyArea::FirstAzit + 3);
    JumpTo(battle.startTime);
    Pass(15);
    EXPECT_EQ(User().m_isAzitAttackMode, 1);

    JumpTo(battle.endTime);
    Both(OpenMail);
    // The reward goes to each member, so both games must find the mail and be able to claim it.
    Both("expect MailBoxListSlot.m_MessageLabel Clan hideout reward\ntap MailBoxListSlot.ClickGetRewardBtn\nstep 1");
    EXPECT_EQ(Held(Item::AzitBox), Tables().Find_AZT_Table(3)->m_RewardMedal);
    m_Tobi->Do("key back");
    m_Tobi->Do(OpenHideout("Azit"));
    m_Tobi->Do("expect AzitInfoWindow.m_OwnerClanNameLabel Moths");
}

TEST_F(TwoClients, FightOverAPrivateHideoutUntilOneIsAGhost) {
    // Makes Mira far stronger than Tobi, so that the fight has a sure winner. The stats are
    // recomputed from the experience first, and the lobby character is then rebuilt from them.
    User().m_CurExp.fill(1'000'000);
    for (MyStat* stat : Main::m_MyStat) stat->ResetStat();
    Main::m_LobbyCharManager->InitMyCharData();

    // Tobi registers first, so a tie would go to him.
    const HideoutBattle battle = AwaitRegistration(HideoutKind::Private);
    const std::string registration =
        Format("{0}\ntap PrivateAzitInfoWindow.ClickRegBtn\n{1}", OpenHideout("PrivateAzit"), DismissNotice);
    // With Tobi favoured in a tie, a reward for Mira has to come from winning the fight.
    m_Tobi->Do(registration);
    Do(registration);
    EXPECT_EQ(TextOf("PrivateAzitInfoWindow.m_RegClanCntLabel"), "2");

    JumpTo(battle.enterTime);
    Both("tap PrivateAzitInfoWindow.ClickAttackBtn\nstep 1");
    Pass(3);
    // A character may stay in the list while its node is inactive, so being seen depends on the
    // node.
    const auto seesTobi = [] {
        return std::ranges::any_of(Main::m_LobbyCharManager->m_OtherCharList,
                                   [](const LobbyCharSlot* other) { return other->GetNode().IsActive(); });
    };
    EXPECT_TRUE(seesTobi());

    JumpTo(battle.startTime);
    Pass(60);
    // Tobi has become a ghost and vanishes from Mira's view, while she is still alive.
    EXPECT_FALSE(seesTobi());
    EXPECT_EQ(User().m_isGhostMode, 0);

    JumpTo(battle.endTime);
    Both(OpenMail);
    Do("tap MailBoxListSlot.ClickGetRewardBtn\nstep 1");
    EXPECT_EQ(Held(Item::PrivateAzitBox), Tables().Find_PAZT_Table(3)->m_RewardMedal);
    // The loser gets no mail, so his screen must offer no reward to claim.
    EXPECT_THAT(m_Tobi->Do("screen"), testing::Not(HasSubstr("MailBoxListSlot.ClickGetRewardBtn")));
}

}  // namespace
