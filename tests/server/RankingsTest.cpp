/*
 * Checks the ladders, the two dungeon rankings and the stage ranking, along with the rewards they
 * pay. On a ladder a win names the beaten slot and moves players; the other rankings sort results
 * and pay by mail once the day is over. Ann, Bob and Cid compete, and tests step m_Now to Midnight
 * or beyond to bring the payment about.
 */
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "server/FightTexts.h"
#include "server/ServerTest.h"

namespace {

using namespace testing;

class Rankings : public ServerTest {
protected:
    // The slots that players hold, as "slot nickname".
    std::vector<std::string> Holders(const std::string& ladder = "pvp", const char* league = "0") {
        std::vector<std::string> holders;
        for (const Record& slot : ann.Do(ladder + "ranking", {{"League", league}}).records) {
            // Slots that no player holds are filled by the house, whose ids start with "house".
            if (!slot.at(0).starts_with("house")) holders.push_back(slot.at(2) + ' ' + slot.at(1));
        }
        return holders;
    }

    ScriptedPlayer ann = Player("Ann");
    ScriptedPlayer bob = Player("Bob");
    ScriptedPlayer cid = Player("Cid");
};

TEST_F(Rankings, TheHouseFillsEveryLadderWithSoundOpponentsOfRisingStrength) {
    // The position of the attack value among the comma-separated parts of a snapshot.
    constexpr size_t Attack = 6;
    std::map<std::string, double> bottomAttack;
    for (const std::string league : {"0", "1"}) {
        const Answer ladder = ann.Do("tournament4ranking", {{"League", league}});
        ASSERT_THAT(ladder.records, SizeIs(25));
        double above = 1e30;
        for (int i = 0; i < 25; ++i) {
            const Record& slot = ladder.records[i];
            EXPECT_EQ(slot.at(2), ToText(i + 1));
            EXPECT_TRUE(server::PartyOfSnapshot(slot.at(3), 4)) << slot[3];
            const double attack = Parse<double>(Split(slot[3], ',').at(Attack)).value();
            EXPECT_LT(attack, above) << slot[3];
            // Each slot must be weaker than the one above it. After the loop the entry holds the
            // attack of slot 25, by which the two leagues are compared.
            bottomAttack[league] = above = attack;
        }
    }
    EXPECT_LT(bottomAttack["1"], bottomAttack["0"]);
}

TEST_F(Rankings, AWinMovesTheWinnerUpAndTheBeatenDown) {
    ann.Do("winpvp", WinOver(24));
    bob.Do("winpvp", WinOver(24));
    EXPECT_THAT(Holders(), ElementsAre("24 Bob", "25 Ann"));
    // Cid takes 24 and Bob falls to 25, which pushes Ann off the ladder.
    cid.Do("winpvp", WinOver(24));
    EXPECT_THAT(Holders(), ElementsAre("24 Cid", "25 Bob"));
    bob.Do("winpvp", WinOver(24));
    EXPECT_THAT(Holders(), ElementsAre("24 Bob", "25 Cid"));
    // Ann enters at 3 and Bob then beats her there, so she falls to 4. Cid keeps 25 through both
    // wins: an entry near the top does not push all the players below it down.
    ann.Do("winpvp", WinOver(3));
    bob.Do("winpvp", WinOver(3));
    EXPECT_THAT(Holders(), ElementsAre("3 Bob", "4 Ann", "25 Cid"));

    // A win further down keeps the slot and renews the snapshot, which always carries the holder's true name.
    const std::map<size_t, std::string> stronger{{3, "-1"}, {6, "2E+07"}};
    EXPECT_THAT(bob.Do("winpvp", WinOver(25, {{"PvPData", SnapshotWith(stronger)}})).records, SizeIs(1));
    bob.Do("changenickname", {{"NickName", "Rob"}});
    EXPECT_THAT(
        ann.Do("pvpranking", {{"League", "0"}}).records.at(2),
        ElementsAre(bob.id, "Rob", "3", SnapshotWith({{0, "Rob"}, {1, bob.friendCode}, {3, "-1"}, {6, "2E+07"}})));

    EXPECT_THAT(Holders("pvp", "1"), IsEmpty());
    for (const int team : {2, 3, 4}) {
        // Each ladder gets a win over a different slot, so a win stored on the wrong one would
        // show.
        cid.Do(Format("wintournament{0}", team), WinOver(team, {{"League", "1"}}));
        EXPECT_THAT(Holders(Format("tournament{0}", team), "1"), ElementsAre(Format("{0} Cid", team)));
    }
}

TEST_F(Rankings, DungeonsKeepTheDaysBestAndPayAtMidnight) {
    const auto race = [](ScriptedPlayer& player, const char* seconds) {
        return player.Do("endinfinitydungeon", {{"ClearTime", seconds}, {"League", "0"}}).records.at(0);
    };
    EXPECT_THAT(race(ann, "100.5"), ElementsAre(_, "1", "100.5"));
    EXPECT_THAT(race(bob, "65.4321"), ElementsAre(_, "1", "65.4321"));
    // A slower run leaves the best time at 100.5. The next run equals Bob's time, but he reached
    // it first and stays ahead.
    EXPECT_THAT(race(ann, "200"), ElementsAre(_, "2", "100.5"));
    EXPECT_THAT(race(ann, "65.4321"), ElementsAre(_, "2", "65.4321"));
    // This is 2 to the power of 53, and Cid's score is one more, which a double cannot represent.
    // Held as doubles the two would tie, and Ann's earlier run could come first.
    ann.Do("endinfinitydungeon2", {{"Point", "9007199254740992"}, {"League", "1"}});
    cid.Do("endinfinitydungeon2", {{"Point", "9007199254740993"}, {"League", "1"}});

    m_Now = Midnight - 1;
    // The first record is the asker's own standing: Cid has no run in this dungeon and gets two
    // zeros.
    EXPECT_THAT(cid.Do("infinitydungeonranking", {{"League", "0"}}).records,
                ElementsAre(Record{"0", "0"}, Record{bob.id, "Bob", "65.4321"}, Record{ann.id, "Ann", "65.4321"}));
    EXPECT_THAT(cid.Do("infinitydungeon2ranking", {{"League", "1"}}).records.at(0),
                ElementsAre("9007199254740993", "1"));
    EXPECT_THAT(cid.Do("infinitydungeon2ranking", {{"League", "0"}}).records, SizeIs(1));
    EXPECT_THAT(ann.TakeMail(), IsEmpty());

    m_Now = Midnight;
    EXPECT_THAT(ann.Do("getmaillist").Column(4), ElementsAre("2", "2"));
    EXPECT_THAT(ann.TakeMail(), UnorderedElementsAre("TimeAttackReward 170", "InfinityReward 170"));
    EXPECT_THAT(cid.Do("infinitydungeonranking", {{"League", "0"}}).records, SizeIs(1));
    // A day later Bob still finds one reward, for first place. The day that passed without runs
    // adds nothing.
    m_Now += 86'400;
    EXPECT_THAT(bob.TakeMail(), ElementsAre("TimeAttackReward 200"));
}

// The client of an account that the operators have flagged sends only the damage dungeon's runs.
TEST_F(Rankings, AFlaggedAccountIsKeptOffTheLaddersAndTheTimeAttack) {
    RunSql("UPDATE players SET account_flag = 1 WHERE nickname = 'Ann'");
    EXPECT_THAT(ann.Do("saveuserdata", SaveWith()).records.at(0), ElementsAre(ann.id, "1"));
    // Compared after the refusals, to show that they leave no trace in the database.
    const std::string before = DumpDatabase();
    for (const char* ladder : {"winpvp", "wintournament2", "wintournament3", "wintournament4"}) {
        EXPECT_EQ(ann.Try(ladder, WinOver(1)), "0") << ladder;
    }
    EXPECT_EQ(ann.Try("endinfinitydungeon", {{"ClearTime", "30"}, {"League", "0"}}), "0");
    EXPECT_EQ(DumpDatabase(), before);
    ann.Do("endinfinitydungeon2", {{"Point", "500"}, {"League", "0"}});
    bob.Do("winpvp", WinOver(1));
    EXPECT_THAT(Holders(), ElementsAre("1 Bob"));
}

TEST_F(Rankings, TheStageRankingPaysThoseWhoPlayedThatDay) {
    // Bob saves the same stage again after Ann. That must not make his result count as the later
    // one, so he stays first. Cid has cleared nothing and is not listed.
    for (const auto& [player, stage] : {std::pair(&bob, "12"), {&ann, "12"}, {&bob, "12"}, {&cid, "0"}}) {
        m_Now += 1;
        player->Do("saveuserdata", SaveWith({{"MaxClearStageIndex", stage}}));
    }
    EXPECT_THAT(cid.Do("getstageranking").records,
                ElementsAre(Record{bob.id, "Bob", "12"}, Record{ann.id, "Ann", "12"}));

    m_Now = Midnight;
    // Logging in counts as playing on the new day. Ann is therefore paid for two days and Bob for
    // one, while the days on which nobody came pay nothing.
    ann.LogIn();
    EXPECT_THAT(ann.Do("getmaillist").Column(0), ElementsAre("2"));
    m_Now += 5 * 86'400;
    EXPECT_THAT(ann.TakeMail(), ElementsAre("StageRankingReward 145", "StageRankingReward 145"));
    EXPECT_THAT(bob.TakeMail(), ElementsAre("StageRankingReward 150"));
    EXPECT_THAT(cid.TakeMail(), IsEmpty());
}

}  // namespace
