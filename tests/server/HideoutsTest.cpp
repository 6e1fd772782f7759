/*
 * Plays out battles for hideouts through client requests, once with clans as the contenders and
 * once with single players. A test registers challengers, moves m_Now to the battle, lets them
 * enter and report, and then reads the outcome from the hideout tables and the mail. Battle() is
 * worked out from m_Now, so its answer changes as the clock moves, and a test that needs one
 * particular battle has to take it before moving on.
 */
#include "engine/base/Format.h"
#include "server/HideoutSchedule.h"
#include "server/ServerTest.h"
#include "server/Tables.h"

namespace {

using namespace testing;
using server::HideoutKind;

// Every test runs for both kinds. Ann, Bob and Cid each lead a clan, so either way they are three contenders.
class Hideouts : public ServerTest, public WithParamInterface<HideoutKind> {
protected:
    Hideouts() {
        // A clan bears its leader's nickname, so the same expected owner, such as "Ann", fits both
        // kinds.
        for (auto* player : {&ann, &bob, &cid}) player->FoundClan(player->nickname);
    }

    bool IsForClans() const { return GetParam() == HideoutKind::Clan; }
    server::HideoutBattle Battle() const { return BattleAt(GetParam(), static_cast<int64_t>(m_Now)); }

    Answer Ask(ScriptedPlayer& player, std::string_view operation, int hideout = 0) {
        Fields fields;
        // Both spellings of the index go with each request, so a caller need not know which one an
        // operation reads. For private hideouts they become PrivateAzitIndex and
        // AttackPrivateAzitIndex.
        for (const char* key : {"{0}AzitIndex", "Attack{0}AzitIndex"}) {
            fields[Format(key, IsForClans() ? "" : "Private")] = ToText(hideout);
        }
        return player.Ask(Format(operation, IsForClans() ? "azit" : "privateazit"), fields);
    }
    std::string Register(ScriptedPlayer& player, int hideout) { return Ask(player, "reg{0}attack", hideout).result; }
    std::string Enter(ScriptedPlayer& player, int hideout) { return Ask(player, "start{0}", hideout).result; }

    // Each of them enters and holds out for so many reports; then the battle ends.
    void Fight(int hideout, const std::vector<std::pair<ScriptedPlayer*, int>>& fighters) {
        // Taken once, because the loop moves the clock that Battle() depends on.
        const auto battle = Battle();
        // Everybody enters again on each beat, ten seconds apart, but stops reporting after their
        // own count. With {&ann, 3} and {&bob, 2}, Ann reports at 0, 10 and 20 seconds and Bob at
        // 0 and 10.
        for (int beat = 0; beat < 5; ++beat) {
            m_Now = battle.startTime + 10 * beat;
            for (const auto& [player, beats] : fighters) {
                EXPECT_EQ(Enter(*player, hideout), "1");
                if (beat < beats) Ask(*player, "report{0}");
            }
        }
        m_Now = battle.endTime;
    }

    std::vector<std::string> Owners() {
        // The first record is about the asker, so it is dropped. The other four are hideouts 0 to
        // 3, with an empty name where there is no owner.
        const auto names = Ask(cid, "get{0}tableinfo").Column(2);
        return {names.begin() + 1, names.end()};
    }

    std::string Reward(int hideout) const {
        return Format("{0}AzitReward {1}", IsForClans() ? "" : "Private",
                      server::Tables::Load().hideoutRewards[static_cast<int>(GetParam())].at(hideout));
    }

    ScriptedPlayer ann = Player("Ann");
    ScriptedPlayer bob = Player("Bob");
    ScriptedPlayer cid = Player("Cid");
};

INSTANTIATE_TEST_SUITE_P(BothKinds, Hideouts, Values(HideoutKind::Clan, HideoutKind::Private),
                         [](const auto& test) { return test.param == HideoutKind::Clan ? "Clan" : "Private"; });

TEST_P(Hideouts, AWholeCycleFromRegistrationToTheMail) {
    const auto battle = Battle();
    const std::string enter = IsForClans() ? "2031-05-17 12:20:00" : "2031-05-17 12:05:00";
    // Hideouts are numbered 0 to 3, so 4 is refused. Ann's later try at hideout 1 gets a different
    // code, because she already stands for 2.
    EXPECT_EQ(Register(ann, 4), "0");
    EXPECT_EQ(Register(bob, 2), "1");
    EXPECT_EQ(Register(ann, 2), "1");
    EXPECT_EQ(Register(ann, 1), "3");
    EXPECT_THAT(Ask(ann, "get{0}tableinfo").records,
                ElementsAre(ElementsAre("0", ToText(battle.id), enter, _, ToText(battle.id), "2"),
                            ElementsAre("0", "-1", ""), _, _, ElementsAre("3", "-1", "")));
    const Answer detail = Ask(cid, "get{0}info", 2);
    // The "3" equals the number of records in the answer: this one, Bob's and Ann's.
    EXPECT_THAT(detail.records.at(0), ElementsAre("2", "0", enter, _, "-1", "", "3", ""));
    EXPECT_THAT(detail.Column(1), ElementsAre(_, "Bob", "Ann"));
    EXPECT_THAT(detail.records.at(1), SizeIs(IsForClans() ? 7 : 4));

    m_Now = battle.enterTime - 1;
    EXPECT_EQ(Enter(ann, 2), "2");
    m_Now = battle.enterTime;
    EXPECT_EQ(Register(cid, 2), "2");
    // Cid has registered nowhere and gets "3"; Ann, who is registered but for another hideout,
    // gets "4" below.
    EXPECT_EQ(Enter(cid, 2), "3");
    if (IsForClans()) {
        // Ann's clan is registered here, but naming it does not let Cid in: the clan in the
        // request has to be the sender's own.
        EXPECT_EQ(cid.Try("startazit", {{"AttackAzitIndex", "2"}, {"ClanIndex", ann.clan}}), "7");
    }
    EXPECT_EQ(Enter(ann, 1), "4");
    EXPECT_THAT(Ask(bob, "start{0}", 2).Column(0), ElementsAre("2"));

    // Neither coming early, nor reporting faster, nor reporting from outside counts.
    for (; m_Now < battle.startTime; m_Now += 50) Ask(bob, "report{0}");
    // These nine reports come at one moment. If they counted, Bob would beat Ann's three reports
    // in the fight that follows.
    for (int i = 0; i < 9; ++i) Ask(bob, "report{0}");
    EXPECT_EQ(Ask(ann, "report{0}").result, "2");
    Fight(2, {{&ann, 3}, {&bob, 2}});
    // Nothing has been asked since the clock reached the end of the battle, so the outcome is
    // first looked up after the restart.
    Restart();

    EXPECT_THAT(Owners(), ElementsAre("", "", "Ann", ""));
    EXPECT_THAT(ann.TakeMail(), ElementsAre(Reward(2)));
    EXPECT_THAT(bob.TakeMail(), IsEmpty());
    EXPECT_EQ(Register(bob, 2), "1");
}

TEST_P(Hideouts, AreDefendedLostAndGivenUp) {
    Register(ann, 0);
    Fight(0, {{&ann, 1}});

    // The owner needs no registration and wins a tie. Come to the defence, it is not listed among its challengers.
    Register(bob, 0);
    m_Now = Battle().enterTime;
    EXPECT_EQ(Enter(ann, 0), "1");
    const Answer detail = Ask(cid, "get{0}info", 0);
    EXPECT_THAT(detail.records.at(0), ElementsAre("0", "1", _, _, "-1", "", "2", "Ann"));
    EXPECT_THAT(detail.Column(1), ElementsAre(_, "Bob"));
    // Two reports each. Bob is first in every beat, so Ann keeps the hideout as its owner and not
    // by reporting earlier. Her two mails are for winning it and for this defence.
    Fight(0, {{&bob, 2}, {&ann, 2}});
    EXPECT_THAT(ann.TakeMail(), ElementsAre(Reward(0), Reward(0)));

    // Battles that nobody comes to change nothing and pay nothing.
    Register(bob, 0);
    m_Now += 86'400;
    EXPECT_THAT(Owners(), ElementsAre("Ann", "", "", ""));
    EXPECT_THAT(ann.TakeMail(), IsEmpty());

    // Nor may an owner hold the gates against nobody, to be paid for it, or register against itself to that end.
    EXPECT_EQ(Register(ann, 0), "3");
    m_Now = Battle().enterTime;
    EXPECT_EQ(Enter(ann, 0), "10");
    m_Now = Battle().endTime;

    Register(bob, 0);
    Fight(0, {{&bob, 2}, {&ann, 1}});
    EXPECT_THAT(Ask(cid, "get{0}info", 0).records, ElementsAre(ElementsAre("0", "0", _, _, _, "Bob", "1", "Ann")));

    // Bob owns hideout 0 at this point. Winning hideout 3 makes him give it up, as the empty first
    // name shows.
    Register(bob, 3);
    Fight(3, {{&bob, 1}});
    EXPECT_THAT(Owners(), ElementsAre("", "", "", "Bob"));
    bob.Do("deleteaccount");
    EXPECT_THAT(Ask(cid, "get{0}tableinfo").records.at(4), ElementsAre("3", "-1", ""));
}

class ClanHideouts : public Hideouts {};
INSTANTIATE_TEST_SUITE_P(Clan, ClanHideouts, Values(HideoutKind::Clan));

TEST_P(ClanHideouts, MembersFightTogetherAndAreAllPaid) {
    auto mate = Player("Mate");
    auto absent = Player("Absent");
    mate.JoinClanOf(ann);
    absent.JoinClanOf(ann);
    Register(bob, 1);
    Register(ann, 1);
    const std::string battle = ToText(Battle().id);
    // The reports of a clan are added up: Ann's 2 and Mate's 3 make 5 against Bob's 4, though
    // neither of them alone beats him. Absent did not come and is paid all the same.
    Fight(1, {{&bob, 4}, {&ann, 2}, {&mate, 3}});

    for (auto* member : {&ann, &mate, &absent}) EXPECT_THAT(member->TakeMail(), ElementsAre(Reward(1)));
    const Record clan = mate.Do("myclaninfo").records.at(0);
    EXPECT_THAT(Record(clan.begin() + 9, clan.begin() + 12), ElementsAre(battle, "1", "1"));
    const Record login = mate.LogIn();
    EXPECT_THAT(Record(login.begin() + 38, login.begin() + 41), ElementsAre("3", battle, "1"));
}

}  // namespace
