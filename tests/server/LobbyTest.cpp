/*
 * Checks what players in the lobby learn of each other: positions, speech bubbles, chat lines, and
 * the mail that a friend code brings. One request, reportmypos, both tells the server where a
 * player is and returns the neighbours, so looking around also renews the asker's own presence.
 * Chat is polled instead, with the time of the last line read as the place to go on from. Most
 * tests let the clock stand still, so events share a moment unless m_Now is moved.
 */
#include "server/ServerTest.h"

namespace {

using namespace testing;
using Lobby = ServerTest;

TEST_F(Lobby, OthersSeeWhatWasReportedUnderTheSendersTrueName) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    ann.FoundClan("Moths");
    // The last three fields claim an identity that is not Ann's. Bob must still see her own code,
    // clan index and clan name.
    ann.Do("reportmypos", PositionWith({{"PosX", "-12.5"},
                                        {"PosY", "40"},
                                        {"SkinIndex", "3"},
                                        {"StageType", "2"},
                                        {"AngelIndex", "4"},
                                        {"AngelName", "a`b&c"},
                                        {"id", bob.friendCode},
                                        {"ClanIndex", "99"},
                                        {"ClanName", "Forged"}}));
    m_Now += 0.25;
    const Answer seen = bob.Do("reportmypos", PositionWith({{"StageType", "2"}}));
    // The asker comes first in the answer, before any neighbour.
    EXPECT_THAT(seen.Column(0), ElementsAre(bob.friendCode, ann.friendCode));
    // The backtick and the ampersand in the angel's name come back as look-alikes, so the record
    // keeps its number of fields. The .25 at the end is the step the clock made after Ann's
    // report: the field holds the time of the answer.
    EXPECT_THAT(seen.records.at(1), ElementsAre(_, "Ann", "-12.5", "40", "3", "", "2E+07,1000,1.5,100,1,1,1,7,", "900",
                                                "2", ann.clan, "Moths", "4", "a'b＆c", "1936753200.25"));
}

TEST_F(Lobby, GhostsOtherAreasAndTheSilentAreNotListed) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    const auto annSees = [&] { return ann.Do("reportmypos", PositionWith({{"StageType", "20"}})).Column(1); };
    bob.Do("reportmypos", PositionWith({{"StageType", "21"}}));
    EXPECT_THAT(annSees(), ElementsAre("Ann"));
    // A ghost sees without being seen: Bob gets himself and Ann, while Ann still finds herself
    // alone.
    EXPECT_THAT(bob.Do("reportmypos", PositionWith({{"StageType", "20"}, {"isGhost", "1"}})).records, SizeIs(2));
    EXPECT_THAT(annSees(), ElementsAre("Ann"));
    bob.Do("reportmypos", PositionWith({{"StageType", "20"}}));
    // Bob is still listed after 11 seconds of silence and gone after 16, so the limit lies between
    // the two. Ann stays because each look is a report of her own.
    m_Now += 11;
    EXPECT_THAT(annSees(), ElementsAre("Ann", "Bob"));
    m_Now += 5;
    EXPECT_THAT(annSees(), ElementsAre("Ann"));
}

TEST_F(Lobby, ACrowdIsCutToTheNearestFifty) {
    // They stand at 10, 20 and so on to 550, and Ann at 600. The fifty nearest are "6" at 60 to
    // "55" at 550; "5" at 50 is the first to be cut. With Ann herself that makes 51 records.
    for (int x = 1; x <= 55; ++x) {
        Player(std::to_string(x)).Do("reportmypos", PositionWith({{"PosX", std::to_string(x * 10)}}));
    }
    const auto names = Player("Ann").Do("reportmypos", PositionWith({{"PosX", "600"}})).Column(1);
    EXPECT_THAT(names, AllOf(SizeIs(51), Contains("Ann"), Contains("6"), Not(Contains("5"))));
}

TEST_F(Lobby, ABubbleReachesEachNeighbourOnce) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    auto cid = Player("Cid");
    ann.Do("reportmypos", PositionWith({{"LastChatMessage", "hello"}}));
    // A report without a message must not wipe the bubble before the neighbours have fetched it.
    // Delivery is tracked for each reader, so Bob's fetch does not use it up for Cid.
    ann.Do("reportmypos", PositionWith());
    for (auto* neighbour : {&bob, &cid}) {
        EXPECT_THAT(neighbour->Do("reportmypos", PositionWith()).Column(5), Contains("hello"));
        EXPECT_THAT(neighbour->Do("reportmypos", PositionWith()).Column(5), Each(""));
    }
}

TEST_F(Lobby, ChatLosesNoLineThatSharesASecond) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    const auto say = [&](const std::string& text, const char* channel = "0") {
        ann.Do("addnormalchat", {{"Channel", channel}, {"Message", "World[Ann] " + text}});
    };
    const auto fetch = [&](const std::string& after) {
        return bob.Do("getnormalchat", {{"Channel", "0"}, {"LastMessageTime", after}});
    };
    say("one");
    say("two");
    say("elsewhere", "1");
    const Answer first = fetch(std::to_string(Noon - 86'400));
    EXPECT_THAT(first.Column(2), ElementsAre("World[Ann] two", "World[Ann] one"));
    EXPECT_THAT(first.Column(0), Each(ann.id));

    // Said in the same second as the line whose time the next fetch passes on, so a plain
    // comparison of whole seconds would skip it. Its text imitates the start of a further record,
    // yet it must arrive as one.
    say("three&9`1936753299`forged");
    const Answer second = fetch(first.records.at(0).at(1));
    EXPECT_THAT(second.records, ElementsAre(ElementsAre(ann.id, _, StartsWith("World[Ann] three"))));
    EXPECT_THAT(fetch(second.records.at(0).at(1)).records, IsEmpty());
}

// A line comes as the client writes it: a caption, the sender's nickname in brackets and what was typed.
TEST_F(Lobby, NoLineOrBubbleWithAForbiddenWordReachesTheOthers) {
    const std::string word = AForbiddenWord();
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    auto named = Player("Big" + word);  // Nicknames are not held to the list.
    ann.FoundClan("Moths");
    named.JoinClanOf(ann);
    for (const char* operation : {"addnormalchat", "addclanchat"}) {
        // The word is refused inside a longer word, in the caption, in the brackets, right behind
        // them and on its own.
        for (const std::string& line : {"World[Ann] so" + word + "ish", word + "[Ann] hi", "World[Big" + word + "] hi",
                                        "World[Ann]" + word, word}) {
            EXPECT_EQ(ann.Try(operation, {{"Channel", "0"}, {"Message", line}}), "0") << operation << ' ' << line;
        }
        ann.Do(operation, {{"Channel", "0"}, {"Message", "World[Ann] hi"}});
        // The sender's own nickname is exempt from the check; otherwise this player could not
        // speak at all.
        named.Do(operation, {{"Channel", "0"}, {"Message", "World[Big" + word + "] hello"}});
    }
    const Fields fetch{{"Channel", "0"}, {"LastMessageTime", "0"}};
    EXPECT_THAT(bob.Do("getnormalchat", fetch).Column(2), ElementsAre("World[Big" + word + "] hello", "World[Ann] hi"));
    EXPECT_THAT(ann.Do("getclanchat", fetch).Column(2), ElementsAre("World[Big" + word + "] hello", "World[Ann] hi"));

    ann.Do("reportmypos", PositionWith({{"LastChatMessage", "so" + word}}));
    named.Do("reportmypos", PositionWith({{"LastChatMessage", "hello"}}));
    // Ann's bubble is blanked but her report still counts: three players are listed, and two of
    // them are silent.
    EXPECT_THAT(bob.Do("reportmypos", PositionWith()).Column(5), UnorderedElementsAre("", "", "hello"));
}

// Readers take a line's sender from its brackets.
TEST_F(Lobby, ALineNamesItsOwnSenderAndNoOther) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    ann.FoundClan("Moths");
    for (const char* operation : {"addnormalchat", "addclanchat"}) {
        // The name must match to the letter, a space must follow the brackets, and line breaks are
        // refused because a second line could name another sender.
        for (const char* line : {"World[Bob] I quit", "World[Bob] [Ann] hi", "hi", "World[Ann]hi", "World[ann] hi",
                                 "World[Ann] hi\nWorld[Bob] I quit", "World[Ann] hi\r",
                                 // Only a caption stands before the brackets: a notice there would hide the sender.
                                 "[Ann] hi", "Notice: free rubies at the fountain[Ann] hi", "World World[Ann] hi"}) {
            EXPECT_EQ(ann.Try(operation, {{"Channel", "0"}, {"Message", line}}), "0") << operation << ' ' << line;
        }
        // Brackets after the sender's are ordinary text, and the space at the end is kept.
        ann.Do(operation, {{"Channel", "0"}, {"Message", "World[Ann] hi [Bob] "}});
        ann.Do(operation, {{"Channel", "0"}, {"Message", "클랜[Ann] 안녕"}});
    }
    const Fields fetch{{"Channel", "0"}, {"LastMessageTime", "0"}};
    EXPECT_THAT(bob.Do("getnormalchat", fetch).Column(2), ElementsAre("클랜[Ann] 안녕", "World[Ann] hi [Bob] "));
    EXPECT_THAT(ann.Do("getclanchat", fetch).Column(2), ElementsAre("클랜[Ann] 안녕", "World[Ann] hi [Bob] "));
}

TEST_F(Lobby, AFriendCodeWorksOnceAndItsMailIsClaimedOnceByItsOwner) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    auto cid = Player("Cid");
    EXPECT_EQ(ann.Try("recomfriend", {{"RecomCode", "123"}}), "3");
    // Quotes in a code are plain text to the lookup, so this is just another unknown code.
    EXPECT_EQ(ann.Try("recomfriend", {{"RecomCode", "' OR 1 --"}}), "3");
    EXPECT_EQ(ann.Try("recomfriend", {{"RecomCode", ann.friendCode}}), "6");
    ann.Do("recomfriend", {{"RecomCode", bob.friendCode}});
    EXPECT_EQ(ann.Try("recomfriend", {{"RecomCode", cid.friendCode}}), "5");
    EXPECT_THAT(cid.TakeMail(), IsEmpty());

    // Both sides are rewarded: Ann for entering the code and Bob for owning it.
    const Record annsMail = ann.Do("getmaillist").records.at(0);
    EXPECT_THAT(annsMail, ElementsAre(_, ann.id, "2031-05-17 12:00:00", "RecomFriend", "0", "300", _, ""));
    const std::string bobsMail = bob.Do("getmaillist").records.at(0).at(6);
    // The claim names Bob's mail and Ann's own one twice. One reward is paid, and Bob can still
    // collect his afterwards.
    const Fields claim{{"MailUniqueIndexArray", bobsMail + ',' + annsMail[6] + ',' + annsMail[6]}};
    EXPECT_THAT(ann.Do("getmailboxreward", claim).Column(1), ElementsAre(annsMail[6]));
    EXPECT_EQ(ann.Try("getmailboxreward", claim), "2");
    EXPECT_THAT(bob.TakeMail(), ElementsAre("RecomFriend 300"));
}

TEST_F(Lobby, MessagesToTheOperatorsAreStoredAsWritten) {
    EXPECT_THAT(Player("Ann").Do("sendmessage", {{"Message", "Q&A: `why`?"}}).records, SizeIs(1));
    // Backticks and ampersands stay as they are here, unlike in a name shown to other players.
    EXPECT_THAT(DumpDatabase(), HasSubstr("Q&A: `why`?"));
}

}  // namespace
