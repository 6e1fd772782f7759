/*
 * Checks the chat window's tabs: which lines are sent, which are refused, and how fetched lines
 * are listed. A tab polls every ten seconds while it is open, so many checks rest on stepping just
 * past a poll or stopping short of one. A fetch brings the newest line first, and the tab adds it
 * backwards so that the oldest stands at the top.
 */
#include "core/net/PHPServerLayer.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/chat/ChatWindow.h"
#include "playtest/Inspector.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Chat : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Main::m_ChatWindow->OpenWindow();
        Step(1);
    }

    void Say(std::string_view text) {
        Do(Format("type NormalChatting_Window.m_ChatInput {0}", text));
        Tap("NormalChatting_Window.ClickSendMessageBtn");
    }

    // Puts a line on the server and leaves the tab to find it: the reply, which would start a fetch, is dropped.
    void SayBehindTheTabsBack(std::string text) {
        Node& sender = Scene::Current().Root().AddChild();
        Behaviour& behaviour = sender.Add<Behaviour>();
        sender.Wake();
        // The request has to be on its way before the node is switched off, so it starts only once
        // no other is being sent.
        StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
        behaviour.StartRoutine(Main::m_NormalChatting_Window->REQ_addnormalchat(std::move(text)));
        sender.SetActive(false);
    }

    static std::vector<std::string> Lines(const ChatTab& tab = *Main::m_NormalChatting_Window) {
        std::vector<std::string> lines;
        for (ClanChatLine* row : tab.m_MainPanel->GetAllBelow<ClanChatLine>()) {
            if (row->GetNode().IsActive())
                lines.push_back(Inspector::FieldOf(*row, "m_MessageLabel")->Get<Label>()->PlainText());
        }
        return lines;
    }

    // The text goes in as an argument, so braces in it are left as they are.
    static std::string MyLine(std::string_view text) { return Format("World[{0}] {1}", User().m_NickName, text); }
};

TEST_F(Chat, ALineComesBackOnceAndAsItWasTyped) {
    Say("[FF0000]red[-] {0}, 안녕");
    EXPECT_EQ(TextOf("NormalChatting_Window.m_ChatInput"), "");
    // Long enough for two more polls, neither of which may add the line again.
    Step(25);
    EXPECT_THAT(Lines(), ElementsAre(MyLine("[FF0000]red[-] {0}, 안녕")));
}

TEST_F(Chat, RefusedTextStaysInTheInput) {
    Tap("NormalChatting_Window.ClickSendMessageBtn");
    EXPECT_EQ(TakeNotice(), std::nullopt);
    for (const auto& [text, notice] : {std::pair{"you bitch", 220}, {"this & that", 330}, {"a`b", 330}}) {
        Say(text);
        EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(notice)) << text;
        EXPECT_EQ(TextOf("NormalChatting_Window.m_ChatInput"), text);
    }
    Step(11);
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(Chat, AMessageBoxTakesTheKeysAwayFromTheInputBehindIt) {
    const auto press = [this](InputEvent event) {
        m_Driver->RunFrame({event});
        Step(0.5);
    };
    Do("type NormalChatting_Window.m_ChatInput you bitch");
    // The first Enter brings up the refusal. The second Enter and the typed mark belong to the
    // box, so they neither send again nor reach the input.
    press({.kind = InputEvent::Kind::KeyDown, .key = Key::Enter});
    ASSERT_TRUE(IsShowing("MessageBoxManager.m_MainPanel"));
    press({.kind = InputEvent::Kind::KeyDown, .key = Key::Enter});
    press({.kind = InputEvent::Kind::Text, .text = "!"});
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(220));
    EXPECT_EQ(TakeNotice(), std::nullopt);
    EXPECT_EQ(TextOf("NormalChatting_Window.m_ChatInput"), "you bitch");
}

TEST_F(Chat, AFetchIsAddedBackwardsAndNeverLowersTheNewestTime) {
    Say("first");
    Step(1);
    // These times are older than that of the line just sent. Were the newest time lowered to one
    // of them, or reset by the empty reply, the next poll would fetch that line again. The record
    // whose time is no number is skipped.
    Reply("getnormalchat?1&7`30`A&7`20`B&7`never`damaged&7`10`C&");
    Reply("getnormalchat?1&");
    Step(11);
    EXPECT_THAT(Lines(), ElementsAre(MyLine("first"), "C", "B", "A"));
}

TEST_F(Chat, ItPollsEveryTenSecondsAndOnlyWhileOpen) {
    SayBehindTheTabsBack("one");
    // Steps of 7 and then 4 put the first check before the poll at ten seconds and the second
    // after it.
    Step(7);
    EXPECT_THAT(Lines(), IsEmpty());
    Step(4);
    EXPECT_THAT(Lines(), ElementsAre(MyLine("one")));

    Tap("ChatWindow.CloseWindow");
    SayBehindTheTabsBack("two");
    Step(25);
    EXPECT_EQ(Lines().size(), 1);
    Main::m_ChatWindow->OpenWindow();
    Step(1);
    EXPECT_EQ(Lines().size(), 2);
}

TEST_F(Chat, TheClanTabNeedsAClan) {
    Tap("ChatWindow.ClickClanChat");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(257));
    EXPECT_TRUE(IsShowing("NormalChatting_Window.m_MainPanel"));
    EXPECT_TRUE(Inspector::FieldOf(*Main::m_ChatWindow, "m_NormalChatToggle")->Get<Toggle>()->IsOn());
}

TEST_F(Chat, LeavingTheClanTakesItsTabAndItsLinesAway) {
    User().m_MyClanIndex = 5;
    Tap("ChatWindow.ClickClanChat");
    Reply("getclanchat?1&5`2`Clan[Mira] Meet at the gate&");
    EXPECT_THAT(Lines(*Main::m_ClanChatting_Window), ElementsAre("Clan[Mira] Meet at the gate"));

    // The clan tab is the one shown, so leaving has to switch back to the normal tab as well as
    // empty this one.
    Reply("leaveclan?1&");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(Text::ClanLeft));
    EXPECT_TRUE(IsShowing("NormalChatting_Window.m_MainPanel"));
    EXPECT_FALSE(IsShowing("ClanChatting_Window.m_MainPanel"));

    // A clan joined later shows its own lines only.
    User().m_MyClanIndex = 6;
    Tap("ChatWindow.ClickClanChat");
    Step(1);
    EXPECT_THAT(Lines(*Main::m_ClanChatting_Window), IsEmpty());
}

TEST_F(Chat, TheBanButtonAsksOnlyAboutAPlayersLine) {
    // Added backwards, so row 0 is the announcement, whose sender is -1, and row 1 is the player's
    // line.
    Reply("getnormalchat?1&42`2`rude&-1`1`announcement&");
    Tap("ClanChatLine.ClickBanBtn", 0);
    EXPECT_EQ(TakeNotice(), std::nullopt);
    Tap("ClanChatLine.ClickBanBtn", 1);
    EXPECT_EQ(TakeNotice(), ErrorList::Message(219, "rude"));
    EXPECT_EQ(Main::m_MessageBoxManager->m_BanChatUserID, "42");

    Main::m_ChatWindow->RES_banchat("1", "42&");
    EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(292));
    EXPECT_FALSE(Main::m_ChatWindow->m_isVisible);
}

}  // namespace
