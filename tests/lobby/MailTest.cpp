/*
 * Checks the mailbox, the message to the operators and the friend code window against a server
 * whose database the tests read and write directly. Post adds a mail behind the game's back,
 * OpenMail makes the game fetch the list, and a claim then changes the items or jewels held. Where
 * the order of replies matters, Reply feeds the game a server answer of the test's own making.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "core/net/PHPServerLayer.h"
#include "core/options/OptionWindow.h"
#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "support/GameTest.h"

namespace {

class Mail : public GameTest {
protected:
    // Opens a new connection for each call. The server uses the same database, so a locked one is
    // waited for up to 10 s instead of failing at once.
    SQLite::Database ServerDatabase() {
        constexpr int busyMilliseconds = 10000;
        return {(*m_Folder / "server.db").string(), SQLite::OPEN_READWRITE, busyMilliseconds};
    }

    void Post(std::string_view type, int amount) {
        ServerDatabase().exec(
            Format("INSERT INTO mail (player, type, amount, sender, rank, message) "
                   "VALUES ({0}, '{1}', {2}, 'Lamplighters', 7, 'Dear player')",
                   User().m_ID, type, amount));
    }

    void OpenMail() {
        // Closing first makes the window open afresh and ask for the list again, even if it was
        // already open.
        Main::m_MailBoxWindow->CloseWindow();
        Main::m_MailBoxWindow->OpenWindow();
        Step(1);
    }

    static size_t MailCount() { return Main::m_MailBoxWindow->m_MailList.size(); }

    // Sums the whole item table, so that a reward paid in the wrong item shows up too.
    static int ItemsHeld() {
        int count = 0;
        for (const ItemTable& item : Tables().m_ITM) count += item.m_CurCnt;
        return count;
    }
};

TEST_F(Mail, EachTypeHasItsLookAndItsReward) {
    const struct {
        const char* type;
        std::string title;
        const char* icon;
        std::optional<int> item;
        int jewels = 0;
        std::optional<std::string> notice;
    } cases[] = {
        {"TimeAttackReward", ErrorList::Message(138, 7), "item_24", 113},
        {"InfinityReward", ErrorList::Message(139, 7), "item_23", 112},
        {"RecomFriend", ErrorList::Message(147), "ui_ruby", {}, 1250},
        {"EventReward", "Lamplighters", "ui_ruby", {}, 1250},
        {"Service", ErrorList::Message(187), "saveicon", {}, 0, "Dear player"},
        {"StageRankingReward", ErrorList::Message(252, "Lamplighters"), "item_box1", 127},
        {"AzitReward", ErrorList::Message(269), "item_box16", 134},
        {"PrivateAzitReward", ErrorList::Message(293), "item_box16", 136},
        {"Unheard of", "Lamplighters", "icon_mail"},
    };
    for (const auto& mail : cases) {
        SCOPED_TRACE(mail.type);
        const int64_t jewels = User().m_HaveJewel;
        const int items = ItemsHeld();
        const int held = mail.item ? Held(*mail.item) : 0;
        Post(mail.type, 1250);
        OpenMail();
        EXPECT_EQ(TextOf("MailBoxListSlot.m_MessageLabel"), mail.title);
        EXPECT_EQ(TextOf("MailBoxListSlot.m_RewardCntLabel"), "1,250");
        EXPECT_EQ(Try("get MailBoxListSlot.m_RewardTypeSprite").sprite, mail.icon);

        Tap("MailBoxListSlot.ClickGetRewardBtn");
        EXPECT_EQ(TakeNotice(), mail.notice);
        EXPECT_EQ(MailCount(), 0);
        EXPECT_EQ(User().m_HaveJewel - jewels, mail.jewels);
        // The expected item must account for the whole change in items held. For mail without an
        // item, the total must not move.
        EXPECT_EQ(mail.item ? Held(*mail.item) - held : 0, ItemsHeld() - items);
        EXPECT_EQ(ItemsHeld() - items, mail.item ? 1250 : 0);
    }
    // Nine mails of 1250 were claimed, two of them in jewels, yet the count stands at the amount
    // of one mail.
    EXPECT_EQ(Tables().Find_ACV_Table(39)->m_CurACVValue, 1250);
}

TEST_F(Mail, ClaimingAllLeavesPlainMailAndIsSavedAtOnce) {
    Post("AzitReward", 3);
    Post("AzitReward", 4);
    Post("Mail", 1);
    OpenMail();
    EXPECT_TRUE(Try("tap MailBoxListSlot.ClickGetRewardBtn").error)
        << "plain mail, listed first, holds nothing to claim";
    // The newest mail is listed first, so slot 1 holds one of the two rewards and the other is
    // left for ClickAllGet. Together they make 3 + 4 = 7.
    Tap("MailBoxListSlot.ClickGetRewardBtn", 1);
    Tap("MailBoxWindow.ClickAllGet");
    Step(1);
    // The claims must already be stored when the game is killed, a second after the last press.
    Kill();
    Launch();
    OpenMail();
    EXPECT_EQ(Held(134), 7);
    ASSERT_EQ(MailCount(), 1);
    EXPECT_EQ(Main::m_MailBoxWindow->m_MailList[0].m_MailType, "Mail");
}

TEST_F(Mail, ClaimingAllIsGreyedWhileTheMailboxIsEmpty) {
    OpenMail();
    EXPECT_TRUE(Try("tap MailBoxWindow.ClickAllGet").error);
    Post("AzitReward", 3);
    OpenMail();
    Tap("MailBoxWindow.ClickAllGet");
    Step(1);
    EXPECT_EQ(Held(134), 3);
    EXPECT_TRUE(Try("tap MailBoxWindow.ClickAllGet").error) << "the last mail is claimed";
}

TEST_F(Mail, ClosingTheWindowDoesNotLoseAClaimInFlight) {
    Post("AzitReward", 3);
    OpenMail();
    // Waits until the list request is done, so that the claim is the request in flight when the
    // window closes.
    StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
    // Direct calls leave no frame between claiming and closing, so the reply cannot arrive in
    // between.
    Main::m_MailBoxWindow->ClickAllGet();
    Main::m_MailBoxWindow->CloseWindow();
    Step(1);
    EXPECT_EQ(Held(134), 3);
}

TEST_F(Mail, AClaimAnsweredAfterTheListCameAgainStillPays) {
    Post("AzitReward", 3);
    OpenMail();
    StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
    ASSERT_EQ(MailCount(), 1);
    // Notes the index now, because the fresh list below empties m_MailList and the index is needed
    // for the repeated reply.
    const int mail = Main::m_MailBoxWindow->m_MailList[0].m_UniqueIndex;
    Main::m_MailBoxWindow->ClickAllGet();
    // The server has taken the mail away by the time a fresh list overtakes the claim's reply.
    Reply("getmaillist?1&");
    Step(1);
    EXPECT_EQ(Held(134), 3);
    // A second reply for the same mail must not pay again, so the count stays at 3.
    Reply(Format("getmailboxreward?1&1`{0}&", mail));
    EXPECT_EQ(Held(134), 3);
}

TEST_F(Mail, AClaimsReplyGrantsEachListedMailOnce) {
    // The last two numbers of each mail are its amount and its index: 3 under index 5, 10 under 0
    // and 100 under 6.
    Reply("getmaillist?1&a`b`t`AzitReward`0`3`5`&a`b`t`AzitReward`0`10`0`&a`b`t`AzitReward`0`100`6`&");
    // Index 5 pays 3 once despite being named twice, and 6 pays 100, which makes 103. The empty
    // entry and the x must not be read as index 0, and 99 matches no mail, so the mail of 10 stays
    // in the list.
    Reply("getmailboxreward?1&1`5,,x,5,99,6&");
    EXPECT_EQ(Held(134), 103);
    EXPECT_EQ(MailCount(), 1);
}

TEST_F(Mail, AMessageReachesTheOperators) {
    Main::m_OptionWindow->OpenWindow();
    // An empty message brings no notice and leaves the window open for the typing that follows.
    Do("tap OptionWindow.ClickEmailBtn\ntap SendMessageWindow.ClickSendMessage");
    EXPECT_EQ(TakeNotice(), std::nullopt);
    // The ampersand also separates the parts of a server reply, so the text must reach the
    // database with it intact.
    Do("type SendMessageWindow.m_MessageInputLabel Q&A, please\ntap SendMessageWindow.ClickSendMessage");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(248));
    EXPECT_FALSE(IsShowing("SendMessageWindow.m_MainPanel"));
    EXPECT_EQ(ServerDatabase().execAndGet("SELECT text FROM operator_messages").getString(), "Q&A, please");
}

// Each press in the same frame comes before any reply. Once the reply is in, the button sends again.
TEST_F(Mail, ASecondPressBeforeTheReplySendsNothing) {
    const auto messages = [this] {
        return ServerDatabase().execAndGet("SELECT count(*) FROM operator_messages").getInt();
    };
    Main::m_OptionWindow->OpenWindow();
    Do("tap OptionWindow.ClickEmailBtn\ntype SendMessageWindow.m_MessageInputLabel Hello");
    // Both presses come before a reply, and a single notice and a single stored row show that the
    // second was dropped.
    Main::m_SendMessageWindow->ClickSendMessage();
    Main::m_SendMessageWindow->ClickSendMessage();
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(248));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(messages(), 1);

    Do("tap OptionWindow.ClickRecom\ntype FriendCodeWindow.m_MessageInputLabel 999999");
    // The second round shows that a refusal frees the button again. The code typed before the loop
    // serves both rounds.
    for (int round = 0; round < 2; ++round) {
        Main::m_FriendCodeWindow->ClickSendMessage();
        Main::m_FriendCodeWindow->ClickSendMessage();
        EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(149)) << round;
        EXPECT_EQ(TakeNotice(), std::nullopt) << round;
    }
}

}  // namespace
