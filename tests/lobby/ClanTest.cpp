/*
 * Drives the clan window through a running client and its server, checking what the player is
 * told, what the labels read and what is saved. Tests tap the window's controls, call its handlers
 * directly, or feed in a hand-written reply where the server would not give the wanted one.
 * Replies are records of fields split by backticks, each record ending in an ampersand. Notices
 * queue up and are taken one at a time, so a test that expects silence takes one more and finds
 * none. Rows written straight into the server's database stand for other players. Most tests
 * depend on time passing after a press, because the reply comes later than the press itself.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "battle/StageManager.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Clan : public GameTest {
protected:
    // The window is closed and opened again after launch, so a test begins with the clan window
    // freshly opened and its first replies in.
    void SetUp() override {
        Launch();
        Reopen();
    }

    // Opening the window makes the client ask for the clan's record again, and the step leaves
    // time for the answer. Tests call this when the server knows something the client does not yet
    // show, such as points just donated.
    void Reopen() {
        Main::m_ClanWindow->CloseWindow();
        Main::m_ClanWindow->OpenWindow();
        Step(1);
    }

    // Returns the notice that answers the attempt, or nullopt when there is none. The window stays
    // up after a refusal, so it is opened only when it is not showing, and a row of refused names
    // can be typed into it one after another.
    std::optional<std::string> Create(std::string_view name) {
        if (!IsShowing("Clan_CreateClan_Window.m_MainPanel")) Tap("Clan_MyClanInfo_Window.ClickCreateClanBtn");
        Do(Format("type Clan_CreateClan_Window.m_ClanNameInput {0}", name));
        Tap("Clan_CreateClan_Window.ClickCreateClanBtn");
        return TakeNotice();
    }

    // Gives the player exactly the price of a clan, so nothing is left over afterwards. The ASSERT
    // inside returns from this helper alone; the calling test would go on after a failure here.
    // The reopening at the end brings the tabs in line with the new membership.
    void Found() {
        User().SetJewel(10000);
        ASSERT_EQ(Create("Moths"), ErrorList::GetErrorText(270));
        Step(1);
        Reopen();
    }

    // The step after the tap lets the tab's reply arrive, so a reply that a test feeds in
    // afterwards is not overwritten by the server's. Tests that want the moment before the answer
    // call the window's handler directly instead.
    void OpenTab(std::string_view handler) {
        Tap(handler);
        Step(1);
    }

    // Two presses in one frame, before any reply: only one is answered, with that notice.
    void PressTwice(const std::function<void()>& press, const std::optional<std::string>& notice) {
        // The handler is called directly, with no frame run between the calls. The second press
        // therefore meets a request that is still waiting for its reply.
        press();
        press();
        EXPECT_EQ(TakeNotice(), notice);
        EXPECT_EQ(TakeNotice(), std::nullopt);
    }

    // The server's own database, for what only other players could make.
    SQLite::Database ServerDatabase() const {
        // The server works on the same file, and SQLite fails at once on a locked database unless
        // it is given a time to wait. Writes made here wait up to ten seconds for the lock.
        constexpr int busyMilliseconds = 10000;
        return {(*m_Folder / "server.db").string(), SQLite::OPEN_READWRITE, busyMilliseconds};
    }

    // One mark for each tab: + enabled, - disabled, and a blank for a hidden one.
    static std::string Tabs() {
        std::string marks;
        // A hidden tab is sorted out first, since it may be enabled or disabled underneath. The
        // marks come in the order of the toggles, so a string such as "+++ +" means five tabs with
        // the fourth one hidden.
        for (const Toggle* tab : Main::m_ClanWindow->m_MainPanel->GetAllBelow<Toggle>()) {
            marks += !tab->GetNode().IsActive() ? ' ' : tab->IsEnabled() ? '+' : '-';
        }
        return marks;
    }

    // What that label reads in each row.
    std::vector<std::string> Column(std::string_view field) {
        std::vector<std::string> texts;
        // The number of texts gathered so far is also the index of the next row to ask for. The
        // loop ends at the first row that is missing or not visible, so a hidden row would cut off
        // those after it. A visible row without text throws, and the test fails.
        for (Driver::Answer row; (row = Try(Format("get {0} {1}", field, texts.size()))).visible.value_or(false);) {
            texts.push_back(row.text.value());
        }
        return texts;
    }

    // One record of another player, as it stands in an otheruserinfo reply. The id also makes the
    // name, so "70" is called Name70. The 12345 are battle points, which count only if lastBattle
    // is the current battle, and the 4321 shows as attack power. A list of 2 puts the record among
    // the members and 3 among the applicants.
    static std::string Player(std::string_view id, int lastBattle, int list) {
        return Format("{0}`Name{0}`1`Moths`12345`{1}`2`2027-01-01`0`4321``{2}&", id, lastBattle, list);
    }
};

TEST_F(Clan, FoundingChecksTheJewelsAndTheNameAndIsSavedAtOnce) {
    User().SetJewel(9999);
    EXPECT_EQ(Create("Moths"), ErrorList::GetErrorText(105));
    // The same 10000 jewels last through all the refusals below and still pay for the founding
    // after them, so a refusal takes nothing.
    User().SetJewel(10000);
    EXPECT_EQ(Create(""), std::nullopt);
    for (const auto& [name, notice] : {std::pair{"bitch", 258}, {"A&B", 315}, {"A`B", 315}, {"A,B", 315}}) {
        EXPECT_EQ(Create(name), ErrorList::GetErrorText(notice)) << name;
    }
    // The bracketed part is shown as the player typed it and is not taken as markup by the label.
    EXPECT_EQ(Create("[FF0000]Red"), ErrorList::GetErrorText(270));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(Inspector::FieldOf(*Main::m_Clan_MyClanInfo_Window, "m_ClanNameLabel")->Get<Label>()->PlainText(),
              "[FF0000]Red");

    // No orderly quit comes before the kill, so the spent jewels and the new clan have to be
    // stored already when the founding is answered.
    Kill();
    Launch();
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(User().m_MyClanData.m_MasterUserID, User().m_ID);
}

TEST_F(Clan, AFoundingConfirmedOnAnotherTabTurnsBackToTheClansOwn) {
    User().SetJewel(10000);
    Tap("Clan_MyClanInfo_Window.ClickCreateClanBtn");
    Tap("Clan_CreateClan_Window.CloseWindow");
    OpenTab("ClanWindow.ClickClanList");
    // The success reply is handed in without any request having been sent. The jewels are taken
    // from the client's count when this reply is handled, and the window must turn back from the
    // list tab by itself.
    Reply("createclan?1&7&");
    Step(1);
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_TRUE(Main::m_Clan_MyClanInfo_Window->m_isVisible);
    EXPECT_FALSE(Main::m_Clan_ClanList_Window->m_isVisible);
    EXPECT_TRUE(Inspector::FieldOf(*Main::m_ClanWindow, "m_TabToggles[0]")->Get<Toggle>()->IsOn());
}

// Presses in the same frame all come before the reply. Once it is in, the button sends again.
TEST_F(Clan, ASecondPressBeforeTheReplySendsNothing) {
    // Enough for two foundings, so a shortage cannot be what stops the second press. Exactly one
    // price gone, 25000 - 10000 = 15000, shows that one founding was made.
    User().SetJewel(25000);
    Tap("Clan_MyClanInfo_Window.ClickCreateClanBtn");
    Do("type Clan_CreateClan_Window.m_ClanNameInput Moths");
    PressTwice([] { Main::m_Clan_CreateClan_Window->ClickCreateClanBtn(); }, ErrorList::GetErrorText(270));
    EXPECT_EQ(User().m_HaveJewel, 15000);
    Step(1);
    Reopen();

    Do("tap Clan_MyClanInfo_Window.ClickEditClanNotice\ntype ChangeClanNoticeWindow.m_Input Hello");
    PressTwice([] { Main::m_ChangeClanNoticeWindow->ClickEditBtn(); }, ErrorList::GetErrorText(272));

    PressTwice([] { Main::m_Clan_MyClanInfo_Window->ClickGetClanRewardBtn(); }, std::nullopt);
    // Taking the reward brings no notice, so silence alone would not show that the button works
    // again. This third press, after the reply, does get an answer: the reward has already been
    // taken.
    Main::m_Clan_MyClanInfo_Window->ClickGetClanRewardBtn();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(275));
}

TEST_F(Clan, AnApplicantAcceptedTwiceBeforeTheReplyIsAcceptedOnce) {
    Found();
    SQLite::Database server = ServerDatabase();
    server.exec("INSERT INTO players (identity_hash, nickname) VALUES ('other', 'Ola')");
    // The row id is read right after the player's insert, while it is still that of the new
    // player.
    server.exec(
        Format("INSERT INTO applications VALUES ({0}, {1})", User().m_MyClanIndex, server.getLastInsertRowid()));
    OpenTab("ClanWindow.ClickClanMaster");
    ASSERT_EQ(TextOf("ClanWantMemberListSlot.m_WantMemberNameLabel"), "Ola");

    ClanWantMemberListSlot& row =
        *Main::m_Clan_ClanMaster_Window->m_MainPanel->GetAllBelow<ClanWantMemberListSlot>().at(0);
    // Two acceptances and a rejection are pressed before any frame runs. The first one wins, so
    // the rejection must not undo it, and one notice is all that comes.
    row.ClickJoinOK();
    row.ClickJoinOK();
    row.ClickJoinNo();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(262));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    // The founder and Ola. A second acceptance that got through could have added a third row.
    EXPECT_EQ(server.execAndGet("SELECT count(*) FROM members").getInt(), 2);
}

TEST_F(Clan, AnApplicationSentTwiceBeforeTheReplyIsSentOnce) {
    SQLite::Database server = ServerDatabase();
    // The last_seen time matters: the list leaves out clans not seen for more than a day, and a
    // clan whose master has no recent time would not appear.
    server.exec(Format("INSERT INTO players (identity_hash, nickname, last_seen) VALUES ('other', 'Ola', {0})",
                       ToInt64(Main::m_ServerTime)));
    // Kept in a variable because the next insert, that of the clan, changes what
    // getLastInsertRowid returns. The membership below needs both ids.
    const int64_t master = server.getLastInsertRowid();
    server.exec(
        Format("INSERT INTO clans (name, master, token, created) VALUES ('Owls', {0}, 1, '2027-01-01')", master));
    server.exec(Format("INSERT INTO members (player, clan, joined) VALUES ({0}, {1}, '2027-01-01')", master,
                       server.getLastInsertRowid()));
    OpenTab("ClanWindow.ClickClanList");
    ASSERT_EQ(TextOf("ClanListSlot.m_ClanNameLabel"), "Owls");

    ClanListSlot& row = *Main::m_Clan_ClanList_Window->m_MainPanel->GetAllBelow<ClanListSlot>().at(0);
    PressTwice([&] { row.ClickRegClan(); }, ErrorList::Message(Text::ClanJoinRequested, "Owls"));
    // Pressed again once the reply is in, the row does send, and the server answers that the
    // request has been made before.
    row.ClickRegClan();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::ClanJoinAlreadyRequested));
}

TEST_F(Clan, RejectingAllTwiceBeforeTheReplyIsToldOnce) {
    Found();
    OpenTab("ClanWindow.ClickClanMaster");
    // Nobody has applied here, and the rejection is confirmed all the same.
    PressTwice([] { Main::m_Clan_ClanMaster_Window->ClickRemoveAll(); }, ErrorList::GetErrorText(263));
}

TEST_F(Clan, LeavingIsNotAskedAgainWhileTheAnswerIsOnItsWay) {
    Found();
    Tap("Clan_MyClanInfo_Window.ClickLeaveClanBtn");
    StepUntil([] { return Main::m_MessageBoxManager->isShow; });
    // Yes sends the request, and the next line presses the leave button again in the same frame,
    // before the clan is gone from the client's data.
    Main::m_MessageBoxManager->ClickYes();
    Main::m_Clan_MyClanInfo_Window->ClickLeaveClanBtn();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(273));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(User().m_MyClanIndex, NoClan);
}

TEST_F(Clan, ARemovalIsNotAskedAgainWhileTheAnswerIsOnItsWay) {
    Found();
    SQLite::Database server = ServerDatabase();
    server.exec("INSERT INTO players (identity_hash, nickname) VALUES ('other', 'Ola')");
    // Ola becomes a member directly in the database, before the member tab is opened, so that the
    // tab's fetch brings her row.
    server.exec(Format("INSERT INTO members (player, clan, joined) VALUES ({0}, {1}, '2027-01-01')",
                       server.getLastInsertRowid(), User().m_MyClanIndex));
    OpenTab("ClanWindow.ClickClanMember");
    Tap("ClanMemberListSlot.ClickOutMemberBtn");
    StepUntil([] { return Main::m_MessageBoxManager->isShow; });
    Main::m_MessageBoxManager->ClickYes();
    // The player's own row has its removal button hidden, so the button's state picks out the
    // other member's row. The cast holds because the objects were looked up under that type's
    // name.
    for (Behaviour* row : Inspector::ObjectsOf("ClanMemberListSlot")) {
        if (Inspector::FieldOf(*row, "OutMemberBtn")->IsActive())
            static_cast<ClanMemberListSlot*>(row)->ClickOutMemberBtn();
    }
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::MemberRemoved));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(server.execAndGet("SELECT count(*) FROM members").getInt(), 1);
}

TEST_F(Clan, TheTabsFollowThePlayersStanding) {
    // Without a clan two of the five tabs can be used, and none is hidden.
    EXPECT_EQ(Tabs(), "+-+--");
    Found();
    EXPECT_EQ(Tabs(), "+++++");
    // Only the client's copy of the master's id is changed. The tabs go by that copy when the
    // window opens, and the fourth one is hidden from a member who is not the master.
    User().m_MyClanData.m_MasterUserID = "someone else";
    Reopen();
    EXPECT_EQ(Tabs(), "+++ +");
}

TEST_F(Clan, TheClansRecordIsShown) {
    // The reply is the same apart from the points and the hideout, so any difference in the labels
    // comes from these two.
    const auto show = [](int points, int azit) {
        Reply(Format("myclaninfo?1&9`Moths`0`2027-01-01`3`{0}`7`77`Mira`0`0`{1}`Hello&", points, azit));
    };
    // Points are shown as progress through the current 100000: 250000 leaves 50000 beyond the last
    // full step, and the gauge stands at 0.5. The player had no clan until this reply, so it also
    // brings the news of joining.
    show(250000, 1);
    EXPECT_EQ(TakeNotice(), ErrorList::Message(264, "Moths"));
    EXPECT_EQ(Try("get Clan_MyClanInfo_Window.m_ClanPointGauge").value, 0.5f);
    Do(R"(expect Clan_MyClanInfo_Window.m_ClanPointValueLabel 50000/100000
          expect Clan_MyClanInfo_Window.m_ClanMemberLabel 7 / 8
          expect Clan_MyClanInfo_Window.m_AzitNameLabel Sunspire Oasis
          tap Clan_MyClanInfo_Window.ClickEditClanNotice)");
    // The reply names Mira as the master, so this player may not edit the notice.
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(266));

    // Both values mean that the clan has no hideout: -1 lies below the known ones and 4 beyond
    // them. The 100000 points are exactly one full step, so the progress starts again at 0. The
    // clan is known by now, and no second news of joining comes.
    for (const int noAzit : {-1, 4}) {
        show(100000, noAzit);
        EXPECT_EQ(TakeNotice(), std::nullopt);
        EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_ClanPointValueLabel"), "0/100000");
        EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_ClanHaveAzitNameLabel"), "없음");
        EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_AzitNameLabel"), "-");
    }
}

TEST_F(Clan, ADonationNeedsJewelsButTakesNoneAndShowsWithTheNextFetch) {
    Found();
    // One jewel short of what a donation asks for.
    User().SetJewel(999);
    Tap("Clan_MyClanInfo_Window.ClickGetClanGibuBtn");
    EXPECT_EQ(TakeNotice(), "루비가 부족합니다.");
    User().SetJewel(1000);
    Tap("Clan_MyClanInfo_Window.ClickGetClanGibuBtn");
    EXPECT_EQ(TakeNotice(), std::nullopt);
    // The 1000 jewels are a condition and not a price, so the count stays as it was. The points
    // are on the server at this moment, and the client's own record still reads 0 until it fetches
    // again.
    EXPECT_EQ(User().m_HaveJewel, 1000);
    EXPECT_EQ(User().m_MyClanData.m_ClanPoint, 0);
    Reopen();
    EXPECT_EQ(User().m_MyClanData.m_ClanPoint, 10000);

    // Here the reply's handler is called directly, and the level label changes without a new
    // fetch.
    Main::m_Clan_MyClanInfo_Window->RES_clangibu("1", "1`1`120000`2&");
    EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_ClanLevelLabel"), "Lv.2");
}

// The server gives one a day, from midnight in Korea. The tests start at noon.
TEST_F(Clan, TheDailyRewardsMarkComesBackAtMidnight) {
    Found();
    EXPECT_TRUE(IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));
    Do("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn\nstep 1");
    // The steps add up: an hour after noon is still the same day, so the mark stays away; a
    // further 86400 seconds lead to one o'clock on the next day, past midnight, and it is back.
    for (const auto& [clock, isShown] : {std::pair{"clock 3600", false}, {"clock 86400", true}}) {
        Do(clock);
        Reopen();
        EXPECT_EQ(IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"), isShown) << clock;
    }
    Do("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn\nstep 1");
    EXPECT_FALSE(IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));

    // One taken on another device is told of, and its mark goes as well.
    Do("clock 86400");
    Reopen();
    ASSERT_TRUE(IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));
    // Status 4 means that the day's reward is gone already. This client has not taken it, so its
    // mark is still up when the reply comes.
    Reply("getclanreward?4&");
    EXPECT_EQ(TakeNotice(), ErrorList::Message(Text::ClanRewardAlreadyTaken));
    EXPECT_FALSE(IsShowing("Clan_MyClanInfo_Window.m_ExistDayClanRewardObj"));
}

TEST_F(Clan, ANoticeThatWouldBreakRepliesIsRefused) {
    Found();
    Tap("Clan_MyClanInfo_Window.ClickEditClanNotice");
    // An ampersand ends a record in the replies, so a notice holding one is refused. A comma is
    // allowed here, although a clan's name may not have one.
    for (const auto& [text, notice] : {std::pair{"bitch", 258}, {"you & me", 330}, {"Fight, at 8", 272}}) {
        Do(Format("type ChangeClanNoticeWindow.m_Input {0}\ntap ChangeClanNoticeWindow.ClickEditBtn", text));
        EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(notice)) << text;
    }
    EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_ClanNoticeLabel"), "Fight, at 8");
}

TEST_F(Clan, AChangedNoticeOutlastsTheTabsNextRedraw) {
    Found();
    Do(R"(tap Clan_MyClanInfo_Window.ClickEditClanNotice
          type ChangeClanNoticeWindow.m_Input Fight, at 8
          tap ChangeClanNoticeWindow.ClickEditBtn)");
    // Takes the notice of the successful edit out of the way.
    TakeNotice();
    // The reward's reply redraws the tab. The new text survives only if it was also put into the
    // clan's record, and not just into the label.
    Do("tap Clan_MyClanInfo_Window.ClickGetClanRewardBtn\nstep 1");
    EXPECT_EQ(TextOf("Clan_MyClanInfo_Window.m_ClanNoticeLabel"), "Fight, at 8");
}

TEST_F(Clan, TheListHoldsOnlyClansSeenWithinADay) {
    OpenTab("ClanWindow.ClickClanList");
    const int now = ToInt(Main::m_ServerTime);
    // A was seen now, B 86401 seconds ago and C exactly 86400. A full day still counts, so B alone
    // is left out. Ranks are given to the rows shown, which makes C second and not third. The last
    // field is the castle: 0 has a name, while 99 is unknown and leaves the label empty.
    Reply(Format("searchclanlist?1&1`A`d`1`0`1`{0}`Mira`0&2`B`d`1`0`1`{1}`Bo`-1&3`C`d`1`0`1`{2}`Cy`99&", now,
                 now - 86401, now - 86400));
    // Status 0 is a failure: it brings an empty notice and leaves the rows standing. Status -2,
    // further down, clears them.
    Reply("getclanlist?0&");
    EXPECT_EQ(TakeNotice(), "");
    EXPECT_THAT(Column("ClanListSlot.m_ClanNameLabel"), ElementsAre("A", "C"));
    EXPECT_THAT(Column("ClanListSlot.m_RankingLabel"), ElementsAre("1", "2"));
    EXPECT_THAT(Column("ClanListSlot.m_HaveCastleNameLabel"), ElementsAre("LLiongate Keep", ""));
    EXPECT_EQ(TextOf("ClanListSlot.m_ClanMasterNameLabel"), "Mira (방금전)");

    Reply("getclanlist?-2&");
    EXPECT_THAT(Column("ClanListSlot.m_ClanNameLabel"), IsEmpty());
}

TEST_F(Clan, AFailedFetchKeepsTheClansInView) {
    OpenTab("ClanWindow.ClickClanList");
    Reply(Format("searchclanlist?1&1`A`d`1`0`1`{0}`Mira`0&", ToInt(Main::m_ServerTime)));
    OpenTab("ClanWindow.ClickMyClanInfo");
    // Called without a step after it, so the failure is handed in before the server's own list can
    // replace the rows.
    Main::m_ClanWindow->ClickClanList();
    Reply("getclanlist?0&");
    EXPECT_THAT(Column("ClanListSlot.m_ClanNameLabel"), ElementsAre("A"));
    EXPECT_EQ(TakeNotice(), "");
}

// The kept rows offer to join only while the player has no clan, also before the server answers.
TEST_F(Clan, TheKeptClansOfferNoJoiningOnceThePlayerHasAClan) {
    OpenTab("ClanWindow.ClickClanList");
    Reply(Format("searchclanlist?1&1`A`d`1`0`1`{0}`Mira`0&", ToInt(Main::m_ServerTime)));
    ASSERT_TRUE(IsShowing("ClanListSlot.m_JoinBtnRoot"));
    OpenTab("ClanWindow.ClickMyClanInfo");
    Found();
    // Again no step follows: the rows are those kept from before the founding, and their join
    // buttons must be gone already.
    Main::m_ClanWindow->ClickClanList();
    EXPECT_THAT(Column("ClanListSlot.m_ClanNameLabel"), ElementsAre("A"));
    EXPECT_FALSE(IsShowing("ClanListSlot.m_JoinBtnRoot"));
}

TEST_F(Clan, MembersAreListedOnceWithThePointsOfThisBattle) {
    Found();
    OpenTab("ClanWindow.ClickClanMember");
    // Points belong to one battle. Name70 last fought in battle 5 and shows 12,345, while Name71
    // fought in battle 4 and shows 0. The id 70 comes twice in the reply and gets one row.
    User().m_MyClanData.m_CurRegAzitBattleUniqueIndex = 5;
    Reply("otheruserinfo?1&" + Player("70", 5, 2) + Player("71", 4, 2) + Player("70", 5, 2));
    EXPECT_THAT(Column("ClanMemberListSlot.m_MemberNameLabel"), ElementsAre(User().m_NickName, "Name71", "Name70"));
    EXPECT_THAT(Column("ClanMemberListSlot.m_MemberAzitBattlePointLabel"), ElementsAre("0", "0", "12,345"));
    // The first row is the player's own, and nobody can remove themselves there.
    EXPECT_FALSE(IsShowing("ClanMemberListSlot.OutMemberBtn", 0));
    EXPECT_TRUE(IsShowing("ClanMemberListSlot.OutMemberBtn", 1));
}

TEST_F(Clan, OpeningATabClearsItsOldRows) {
    Found();
    OpenTab("ClanWindow.ClickClanMaster");
    // The server knows of no applicant, so this row exists through the made-up reply alone and
    // cannot come back with the next fetch.
    Reply("otheruserinfo?1&" + Player("70", 0, 3));
    EXPECT_THAT(Column("ClanWantMemberListSlot.m_BattleRatingLabel"), ElementsAre("최대공격력 4,321"));
    OpenTab("ClanWindow.ClickClanMaster");
    EXPECT_THAT(Column("ClanWantMemberListSlot.m_BattleRatingLabel"), IsEmpty());
}

// In a fight the clan window opens, but its hideout map would lead out of the fight.
TEST_F(Clan, TheHideoutMapOpensOnlyOutsideAFight) {
    Found();
    Main::m_ClanWindow->CloseWindow();
    for (StageTable& floor : Tables().m_SST) floor.Talk = {};
    Main::m_StageManager->EnterStage(StageType::Normal);
    Step(2);
    // The refusal below would prove nothing if the fight had not begun.
    ASSERT_NE(Main::m_StageManager->m_StageState, STAGESTATE::NONE);
    Main::m_ClanWindow->OpenWindow();
    Step(1);
    Tap("ClanWindow.ClickClanAzit");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::OnlyInTown));
    EXPECT_FALSE(Main::m_AzitMapWindow->m_isVisible);

    // Starts the way back to the town, which takes a while, so the state is awaited before the
    // same tap is tried again.
    Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
    StepUntil([] { return Main::m_StageManager->m_StageState == STAGESTATE::NONE; }, 15);
    Main::m_ClanWindow->OpenWindow();
    Step(1);
    Tap("ClanWindow.ClickClanAzit");
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_TRUE(Main::m_AzitMapWindow->m_isVisible);
}

}  // namespace
