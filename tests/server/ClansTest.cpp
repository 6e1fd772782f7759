/*
 * Checks who may do what in a clan, and how founding, applying, donating and leaving change it.
 * Each test starts from the same three players and works through their Do, which expects success,
 * or Try, which gives the result code to compare. Membership follows an order: a player applies,
 * the master accepts, and only then do the clan's operations work for that player. Refusals have
 * codes of their own, so the tests compare these and not just failure.
 */
#include "server/ServerTest.h"

namespace {

using namespace testing;

// Ann is the master of the Moths and Bob a member. Cid has no clan.
class Clans : public ServerTest {
protected:
    // The players are declared below but are initialised before this body runs, in the order of
    // their declaration, so all three have logged in by now.
    Clans() {
        ann.FoundClan("Moths");
        bob.JoinClanOf(ann);
    }

    // Type "2" asks for the members of the clan and "3" for its applicants. Empty ids ask for all
    // of them.
    static Fields List(const char* type, const std::string& ids = "") {
        return {{"FriendType", type}, {"OtherUserIDArray", ids}};
    }
    std::string Apply(ScriptedPlayer& player) { return player.Try("addwantclanmember", {{"WantClanIndex", ann.clan}}); }
    // Asked by Ann, since only the master may see the applicants. Column 1 holds their nicknames.
    std::vector<std::string> Applicants() { return ann.Do("otheruserinfo", List("3")).Column(1); }

    ScriptedPlayer ann = Player("Ann");
    ScriptedPlayer bob = Player("Bob");
    ScriptedPlayer cid = Player("Cid");
};

TEST_F(Clans, AreFoundedDescribedAndFound) {
    using namespace std::string_literals;
    // The names taken in another case, with a separator, empty or with a forbidden word inside are
    // all refused. The s suffix makes each item a std::string, as the list needs one type.
    for (const std::string& name : {"MOTHS"s, "a&b"s, ""s, " The " + AForbiddenWord() + "s "}) {
        EXPECT_EQ(cid.Try("createclan", {{"ClanName", name}}), "0") << name;
    }
    // Bob is already in a clan, so even a good name is refused.
    EXPECT_EQ(bob.Try("createclan", {{"ClanName", "Second"}}), "0");
    EXPECT_EQ(cid.Try("myclaninfo"), "2");

    EXPECT_EQ(ann.Try("changeclannotice", {{"Message", "Tea & " + AForbiddenWord()}}), "0");
    // An ampersand separates fields in replies, so the notice is kept with the full-width form,
    // and the reply shows the text as stored.
    EXPECT_THAT(ann.Do("changeclannotice", {{"Message", "Tea & cake"}}).Column(0), ElementsAre("Tea ＆ cake"));
    // The request gives -1 as the clan, yet Bob gets the Moths: his membership decides, not the
    // number he sends.
    EXPECT_THAT(bob.Do("myclaninfo", {{"ClanIndex", "-1"}}).records,
                ElementsAre(ElementsAre(ann.clan, "Moths", "0", "2031-05-17", "1", "0", "2", ann.id, "Ann", "0", "-1",
                                        "-1", "Tea ＆ cake")));
    const Record login = bob.LogIn();
    EXPECT_THAT(Record(login.begin() + 35, login.begin() + 38), ElementsAre(ann.clan, "Moths", "2031-05-17"));

    cid.FoundClan("Owls");
    cid.Do("clangibu");
    // The Owls come first because of the donation Cid has just made.
    EXPECT_THAT(bob.Do("getclanlist").Column(1), ElementsAre("Owls", "Moths"));
    EXPECT_THAT(
        bob.Do("searchclanlist", {{"ClanName", "OTH"}}).records,
        ElementsAre(ElementsAre(ann.clan, "Moths", "2031-05-17", "1", "0", "2", std::to_string(Noon), "Ann", "-1")));
    // The percent sign is searched for as itself. As an SQL wildcard it would match every clan.
    EXPECT_EQ(bob.Try("searchclanlist", {{"ClanName", "%"}}), "-2");
    // Just over a day later only the Moths have had an active member, through Ann's save, so the
    // Owls drop out of the list.
    m_Now += 86'401;
    ann.Do("saveuserdata", SaveWith());
    EXPECT_THAT(bob.Do("getclanlist").Column(1), ElementsAre("Moths"));
}

TEST_F(Clans, ApplicationsAreRejectedOrAccepted) {
    auto dot = Player("Dot");
    // Cid has not applied yet, and a master cannot add a player who has not.
    EXPECT_EQ(ann.Try("addclanmember", {{"AddMemberID", cid.id}}), "0");
    EXPECT_THAT(cid.Do("addwantclanmember", {{"WantClanIndex", ann.clan}}).Column(0), ElementsAre("Moths"));
    // A second application to the same clan gives 13. While it is pending, myclaninfo answers -2
    // instead of the 2 for a player without any.
    EXPECT_EQ(Apply(cid), "13");
    EXPECT_EQ(cid.Try("myclaninfo"), "-2");
    EXPECT_EQ(Apply(bob), "0");
    Apply(dot);
    EXPECT_THAT(Applicants(), ElementsAre("Cid", "Dot"));
    EXPECT_THAT(ann.Do("removewantclanmember", {{"RemoveWantMemberID", cid.id}}).Column(0), ElementsAre(cid.id));
    EXPECT_THAT(Applicants(), ElementsAre("Dot"));
    EXPECT_THAT(ann.Do("removewantclanmemberall").records, SizeIs(1));
    EXPECT_THAT(Applicants(), IsEmpty());

    Apply(dot);
    dot.FoundClan("Owls");
    // By founding a clan Dot has given up the application, so Ann can no longer accept it.
    EXPECT_EQ(ann.Try("addclanmember", {{"AddMemberID", dot.id}}), "0");

    cid.Do("saveuserdata", SaveWith());
    cid.JoinClanOf(ann);
    EXPECT_THAT(bob.Do("otheruserinfo", List("2")).Column(1), ElementsAre("Ann", "Bob", "Cid"));
    EXPECT_THAT(ann.Do("otheruserinfo", List("2", cid.id)).records,
                ElementsAre(ElementsAre(cid.id, "Cid", "1", "Moths", "0", "0", "0", "2031-05-17", std::to_string(Noon),
                                        "20000000", "", "2")));
    // Naming an ID does not widen the list: Dot belongs to another clan and is left out.
    EXPECT_THAT(ann.Do("otheruserinfo", List("2", dot.id)).records, IsEmpty());
}

TEST_F(Clans, DailyDonationsRaiseTheLevelAndWithItCapacityAndReward) {
    // Cid applies while there is still room. Once the four others have joined, the clan has six
    // members and is full at level 1, so both a new application and accepting Cid's give 12.
    Apply(cid);
    for (const char* name : {"C", "D", "E", "F"}) Player(name).JoinClanOf(ann);
    auto late = Player("Late");
    EXPECT_EQ(Apply(late), "12");
    EXPECT_EQ(ann.Try("addclanmember", {{"AddMemberID", cid.id}}), "12");

    for (int day = 0; day < 5; ++day) {
        // One second before midnight, a day later in each round, so every round is a new day on
        // which both may donate once. At the start of the fifth, after eight donations, the level
        // is still 1.
        m_Now = Midnight + day * 86'400 - 1;
        EXPECT_EQ(ann.Do("myclaninfo").records.at(0).at(4), "1");
        ann.Do("clangibu");
        bob.Do("clangibu");
        EXPECT_EQ(bob.Try("clangibu"), "5");
    }
    ann.Do("addclanmember", {{"AddMemberID", cid.id}});
    const Record clan = ann.Do("myclaninfo").records.at(0);
    // Ten donations have made 100000 points, or 10000 each, and level 2. That gives room for Cid
    // as the seventh member.
    EXPECT_THAT(Record(clan.begin() + 4, clan.begin() + 7), ElementsAre("2", "100000", "7"));

    bob.Do("getclanreward");
    bob.Do("leaveclan");
    bob.FoundClan("Owls");
    // The reward is limited by player and day, so changing clans does not bring a second one.
    EXPECT_EQ(bob.Try("getclanreward"), "4");
    // This one second reaches midnight, and with the new day Bob may take a reward again.
    m_Now += 1;
    bob.Do("getclanreward");
    // The newest mail comes first: 100 from the Owls at level 1, then 120 from the Moths at level
    // 2.
    EXPECT_THAT(bob.TakeMail(), ElementsAre("EventReward 100", "EventReward 120"));
}

TEST_F(Clans, TheMasterLeavesLastAndTheClanEndsWithThem) {
    // The master cannot leave while another member remains.
    EXPECT_EQ(ann.Try("leaveclan"), "4");
    EXPECT_EQ(ann.Try("removeclanmember", {{"RemoveMemberID", ann.id}}), "0");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second time Bob is gone already, as one who has left on their own is.
        EXPECT_THAT(ann.Do("removeclanmember", {{"RemoveMemberID", bob.id}}).Column(0), ElementsAre(bob.id));
    }
    EXPECT_EQ(bob.Try("myclaninfo"), "4");
    // A client that has not heard of it yet may still ask to leave, and is let go.
    EXPECT_THAT(bob.Do("leaveclan").Column(0), ElementsAre(bob.id));
    // Ann is the only member now, so her leaving ends the clan. It takes no more applications, and
    // its name is free for Cid.
    ann.Do("leaveclan");
    EXPECT_EQ(Apply(cid), "0");
    cid.FoundClan("Moths");
}

TEST_F(Clans, WhatBelongsToAClanOrItsMasterStaysWithThem) {
    auto rival = Player("Rival");
    rival.FoundClan("Owls");
    Apply(cid);
    bob.Do("addclanchat", {{"Message", "Clan[Bob] our plan"}});
    const Fields fetch{{"LastMessageTime", "0"}, {"Channel", "0"}};
    EXPECT_THAT(ann.Do("getclanchat", fetch).records, ElementsAre(ElementsAre(ann.clan, _, "Clan[Bob] our plan")));
    EXPECT_THAT(rival.Do("getclanchat", fetch).records, IsEmpty());
    EXPECT_THAT(rival.Do("getnormalchat", fetch).records, IsEmpty());
    // The clan's number with a minus sign, sent as a world channel, must not open the clan's chat.
    EXPECT_EQ(rival.Try("getnormalchat", {{"LastMessageTime", "0"}, {"Channel", '-' + ann.clan}}), "0");

    const std::string before = DumpDatabase();
    EXPECT_EQ(rival.Try("removeclanmember", {{"RemoveMemberID", bob.id}}), "0");
    EXPECT_EQ(bob.Try("otheruserinfo", List("3")), "0");
    // Holds the Moths' real index and token, as if they had leaked. Each sender still uses their
    // own login, so the server has to check membership as well as the token.
    Fields stolen{{"ClanIndex", ann.clan},
                  {"ClanSecurityCode", ann.clanToken},
                  {"Message", "mine"},
                  {"AddMemberID", cid.id},
                  {"RemoveWantMemberID", cid.id},
                  {"RemoveMemberID", bob.id},
                  {"FriendType", "2"},
                  {"OtherUserIDArray", ""},
                  {"LastMessageTime", "0"},
                  {"AttackAzitIndex", "0"}};
    for (const char* operation : {"getclanchat", "addclanchat", "otheruserinfo", "clangibu", "getclanreward"}) {
        // Compares with "not 1" because the refusal codes differ between these operations and
        // players.
        for (auto* outsider : {&cid, &rival}) EXPECT_NE(outsider->Try(operation, stolen), "1") << operation;
    }
    // A line from one without a clan goes nowhere, and least of all to a world channel.
    EXPECT_NE(cid.Try("addclanchat", {{"ClanIndex", "-1"}, {"Message", "Clan[Cid] hello"}}), "1");
    // One without a clan is let go of it, which changes nothing.
    EXPECT_EQ(rival.Try("leaveclan", stolen), "0");
    EXPECT_EQ(cid.Try("leaveclan", stolen), "1");
    Fields wrongToken = stolen;
    wrongToken["ClanSecurityCode"] = rival.clanToken;
    for (const char* operation : {"changeclannotice", "addclanmember", "removewantclanmember",
                                  "removewantclanmemberall", "removeclanmember", "regazitattack"}) {
        // Bob is a member and the token is right, but these operations are for the master only.
        for (auto* other : {&bob, &cid, &rival}) EXPECT_EQ(other->Try(operation, stolen), "0") << operation;
        // The reverse case: Ann is the master, but the token is that of the Owls.
        EXPECT_EQ(ann.Try(operation, wrongToken), "0") << operation;
    }
    EXPECT_EQ(DumpDatabase(), before);
}

}  // namespace
