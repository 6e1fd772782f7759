/*
 * Checks the life of an account through the server's replies: first login, saves, login keys,
 * bans, nicknames, deletion and purchases. A login reply is one record of 45 fields that the tests
 * read by position, so a moved field breaks them. Time comes from m_Now, which tests set before a
 * request to cross midnight or end a ban. A player's LogIn also replaces that player's key, so a
 * key that is to be tried later has to be copied first.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

#include "engine/base/Strings.h"
#include "platform/Receipt.h"
#include "server/ServerTest.h"
#include "server/Tables.h"

namespace {

using namespace testing;
using Accounts = ServerTest;

TEST_F(Accounts, ANewAccountStartsBlank) {
    const Record login = Player("Ann").LogIn();
    ASSERT_EQ(login.size(), 45u);
    for (const int field : {4, 5, 6, 7, 9, 10, 11, 12, 13, 17, 18, 19, 20, 28, 29, 30, 31, 36, 37}) {
        EXPECT_EQ(login[field], "") << field;
    }
    // An optional that holds a value counts as true even if the value is 0, so this only asks that
    // the field is a whole number.
    for (const int field : {3, 15, 16, 21, 38, 39, 40}) EXPECT_TRUE(Parse<int32_t>(login[field])) << field;
    // An empty optional compares as less than any number, so a field that does not parse fails
    // here too.
    for (const int field : {25, 26, 27}) EXPECT_GT(Parse<float>(login[field]), 1e6f) << field;
    for (const int field : {32, 33}) {
        // Starting at 0 makes the first of the five numbers positive, and each later one must
        // exceed the one before it.
        int64_t weaker = 0;
        EXPECT_EQ(Split(login[field], ',').size(), 5u);
        for (const auto boss : Split(login[field], ',')) {
            EXPECT_GT(Parse<int64_t>(boss), weaker) << login[field];
            weaker = Parse<int64_t>(boss).value();
        }
    }
    EXPECT_EQ(login[0], "Ann");
    EXPECT_EQ(Parse<double>(login[14]), Noon);
    // value() is needed here: an empty optional would count as less than 2.8 and let an unreadable
    // field pass.
    EXPECT_LE(Parse<float>(login[22]).value(), 2.8f);
    EXPECT_EQ(login[35], "-1");
    // The last four fields are times 20, 30, 5 and 15 minutes after the noon at which the login
    // takes place.
    EXPECT_THAT(Record(login.begin() + 41, login.end()), ElementsAre("2031-05-17 12:20:00", "2031-05-17 12:30:00",
                                                                     "2031-05-17 12:05:00", "2031-05-17 12:15:00"));
    // Neither the device's name nor the number in field 3 may be stored as it is. The blanks
    // around the number keep it from matching digits inside a longer one.
    EXPECT_THAT(DumpDatabase(), Not(AnyOf(HasSubstr("device of Ann"), HasSubstr(' ' + login[3] + ' '))));
}

// The date changes exactly at Midnight: half a second earlier the reply still has the 17th.
TEST_F(Accounts, TheDayTurnsAtMidnightInKorea) {
    auto ann = Player("Ann");
    m_Now = Midnight - 0.5;
    EXPECT_EQ(ann.LogIn()[23], "2031-05-17");
    m_Now = Midnight;
    EXPECT_EQ(ann.LogIn()[23], "2031-05-18");
}

TEST_F(Accounts, SavedTextsComeBackUnchangedInTheirFieldsAfterARestart) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    // The zero byte is added as a character of its own, because a literal would end there. The
    // text also holds quotes, separators, a line break and characters of several bytes.
    const std::string odd = std::string("1,천사 \"'%+?|\\\n😀") + '\0' + "; DROP TABLE players";
    const Fields save = SaveWith({{"AngelInvenState", odd}, {"WeaponInvenState", std::string(6'000'000, '7')}});
    EXPECT_THAT(ann.Do("saveuserdata", save).Column(1), ElementsAre("0"));
    Restart();
    // Comes before the new login on purpose, to show that a key given out before the restart is
    // still accepted.
    ann.Do("getmaillist");

    const Record login = ann.LogIn();
    // Maps each position in the login reply to the name under which the save sent it.
    const std::map<int, std::string> keys = {{4, "MyCharInfoState"},
                                             {5, "PetCurRankState"},
                                             {6, "PetCurPetCardCntState"},
                                             {7, "InvenItemCntState"},
                                             {9, "WeaponDeckState"},
                                             {10, "WeaponInvenState"},
                                             {11, "EquipDeckState"},
                                             {12, "EquipInvenState"},
                                             {13, "AngelInvenState"},
                                             {17, "ACVValue"},
                                             {18, "ACVGetValue"},
                                             {19, "QuestState"},
                                             {20, "QuestValue"},
                                             {24, "MaxDamage"},
                                             {25, "MinDamage"},
                                             {26, "MinAttackTime"},
                                             {27, "MinMaxMonsterHP"},
                                             {28, "SkinBuyState"},
                                             {29, "InvenItemGetCntState"},
                                             {30, "InvenItemUseCntState"},
                                             {31, "SkillAutoState"}};
    // Compares with == inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure,
    // and one of them has six million characters.
    for (const auto& [field, key] : keys) EXPECT_TRUE(login.at(field) == save.at(key)) << key;
    EXPECT_EQ(bob.LogIn()[4], "");
}

TEST_F(Accounts, OnlyTheLatestLoginKeyOfTheSenderWorks) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    const std::string oldKey = ann.loginKey;
    ann.LogIn();
    for (const std::string& key : {oldKey, bob.loginKey, std::string("-1"), std::string()}) {
        EXPECT_EQ(ann.Ask("deleteaccount", {{"LoginKey", key}}).operation, "keyerror") << key;
    }
    // Sent past the player's helper, so the request has no LoginKey field at all, unlike the empty
    // key above.
    EXPECT_EQ(m_Link.Send({{"select", "getmaillist"}, {"UserID", ann.id}}).operation, "keyerror");
    // Bob's key is valid, so this is refused with result 0 and not as a key error.
    EXPECT_EQ(bob.Try("deleteaccount", {{"UserID", ann.id}}), "0");
    ann.Do("getmaillist");
    bob.Do("getmaillist");
}

TEST_F(Accounts, ABanAnswersEverythingUntilItEnds) {
    auto ann = Player("Ann");
    // Sets every row, which is enough as Ann is the only player.
    RunSql("UPDATE players SET banned_until = " + std::to_string(Midnight));
    EXPECT_EQ(ann.Ask("getmaillist").operation, "banuser");
    EXPECT_EQ(ann.Ask("login", {{"GoogleID", "device of Ann"}}).operation, "banuser");
    // The ban is over at the very second it names, not after it.
    m_Now = Midnight;
    ann.Do("getmaillist");
}

// An operator's write may be under way when a save comes. The save waits for it rather than being refused, and leaves
// the server able to write.
TEST_F(Accounts, ASaveWaitsForAnOperatorsWriteInProgress) {
    auto ann = Player("Ann");
    SQLite::Database operatorsLink(m_Folder / "game.db", SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so it is held before the save starts. A
    // ban until 1 has long passed and does not stop Ann's requests.
    operatorsLink.exec("BEGIN IMMEDIATE; UPDATE players SET banned_until = 1 WHERE nickname = 'Ann'");
    // The commit must come from another thread, because this one is blocked in Try until the save
    // is answered.
    std::thread committer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        operatorsLink.exec("COMMIT");
    });
    const std::string result = ann.Try("saveuserdata", SaveWith({{"MyCharInfoState", "kept"}}));
    // Joined before any check: a thread still joinable when destroyed ends the program, and it
    // uses operatorsLink by reference.
    committer.join();
    EXPECT_EQ(result, "1");
    EXPECT_EQ(ann.LogIn()[4], "kept");
}

TEST_F(Accounts, NicknamesAreUniqueAndHoldNoSeparators) {
    auto ann = Player("Ann");
    // At a first login the forbidden marks are dropped and "Bob" remains, whereas changenickname
    // refuses such a name outright.
    auto bob = Player("B&o`b,|]");
    EXPECT_EQ(bob.LogIn()[0], "Bob");
    // "ANN" and " Ann " show that case and surrounding blanks do not make a name different. The
    // run of digits has 25 characters and is too long.
    for (const char* name : {"ANN", " Ann ", "\u3000Ann", "pip", "", " ", "\u3000\u3000", "a&b", "a`b", "a,b", "a|b",
                             "a\nb", "1234567890123456789012345",
                             // Blanks and marks that show as nothing make no name, nor another's.
                             "Ann\u00A0", "\u3164Ann", "A\u200Bnn", "Ann\u202E", "\u3164\u3164", "\u200B", "\u2003",
                             // Nor may a name close the brackets that name a line's sender.
                             "Ann] [Cid", "Bob]"}) {
        EXPECT_EQ(bob.Try("changenickname", {{"NickName", name}}), "0") << name;
    }
    EXPECT_THAT(ann.Do("changenickname", {{"NickName", "등불지기"}}).Column(1), ElementsAre("등불지기"));
    // Works only after Ann's own change, which frees her old name.
    bob.Do("changenickname", {{"NickName", "Ann"}});
    EXPECT_EQ(ann.LogIn()[0], "등불지기");
}

// Ann first leaves traces in many places, with her nickname in the texts, so that one search of
// the dump finds whatever the deletion missed.
TEST_F(Accounts, DeletionRemovesThePlayerFromEverything) {
    auto ann = Player("Leaver");
    auto bob = Player("Bob");
    ann.FoundClan("Moths");
    bob.JoinClanOf(ann);
    ann.Do("saveuserdata", SaveWith({{"MaxClearStageIndex", "5"}, {"QuestState", "Leaver's quests"}}));
    ann.Do("reportmypos", PositionWith());
    for (const char* operation : {"addnormalchat", "addclanchat", "sendmessage"}) {
        ann.Do(operation, {{"Channel", "0"}, {"Message", "World[Leaver] was here"}});
    }
    ann.Do("recomfriend", {{"RecomCode", bob.friendCode}});
    ann.Do("winpvp", WinOver(1));
    ann.Do("endinfinitydungeon", {{"ClearTime", "9"}, {"League", "0"}});
    ann.Do("regprivateazitattack", {{"AttackPrivateAzitIndex", "0"}});

    EXPECT_THAT(ann.Do("deleteaccount").records, SizeIs(1));
    EXPECT_EQ(ann.Ask("getmaillist").operation, "keyerror");
    EXPECT_THAT(DumpDatabase(), Not(ContainsRegex("Leaver|ladder_slots|dungeon_scores|registrations")));
    EXPECT_THAT(bob.Do("reportmypos", PositionWith()).Column(1), ElementsAre("Bob"));
    // Column 7 is the master's ID. Ann founded the clan, so her deletion hands it to Bob instead
    // of ending it.
    EXPECT_THAT(bob.Do("myclaninfo").Column(7), ElementsAre(bob.id));

    const std::string oldId = ann.id;
    // The same device now gets a new account with another ID and an empty save.
    EXPECT_EQ(ann.LogIn()[20], "");
    EXPECT_NE(ann.id, oldId);
    bob.Do("deleteaccount");
    // With its last member deleted the clan is gone too, and an empty list is answered with -2.
    EXPECT_EQ(ann.Try("getclanlist"), "-2");
}

// Results seen here are 1 for granted, 2 for a wrong signature, 3 for an order already granted and
// 4 for a product not in the table.
TEST_F(Accounts, AnOrderIsGrantedOnceAndOnlyAsSigned) {
    const auto products = server::Tables::Load().products;
    const auto row = std::ranges::find(products, "jpcd_1000", &server::Tables::Product::id) - products.begin();
    // The order and product named beside the signed text are false on purpose. The reply must
    // follow the signed ones, so jpcd_1000 is granted and not jpcd_50000.
    const auto report = [&](const Receipt& receipt, std::string_view key) {
        const SignedReceipt proof = SignReceipt(receipt, key);
        return Fields{{"originalJson", proof.originalJson},
                      {"signature", proof.signature},
                      {"orderId", "claimed"},
                      {"productId", "jpcd_50000"},
                      {"SHTIndex", "0"}};
    };
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    const Fields first = report({"order 1", "jpcd_1000"}, m_Link.keys.store);
    EXPECT_EQ(ann.Try("buymoneyitem", report({"order 1", "jpcd_1000"}, "a forger's key")), "2");
    EXPECT_EQ(ann.Try("buymoneyitem", report({"order 1", "castle"}, m_Link.keys.store)), "4");
    EXPECT_THAT(ann.Do("buymoneyitem", first).records,
                ElementsAre(ElementsAre(_, std::to_string(products.at(row).amount), "jpcd_1000", std::to_string(row))));
    const Answer again = ann.Ask("buymoneyitem", first);
    EXPECT_EQ(again.result, "3");
    // Even the refusal names the product of the earlier order.
    EXPECT_THAT(again.Column(0), ElementsAre("jpcd_1000"));

    ann.Do("buymoneyitem", report({"order 2", "jpcd_1000"}, m_Link.keys.store));
    // Field 8 of a login has one count for each product, in the order of the table. Two orders for
    // the same product make 2, and the repeated request in between adds nothing.
    std::vector<std::string_view> counts(products.size(), "0");
    EXPECT_EQ(Split(bob.LogIn()[8], ','), counts);
    counts[row] = "2";
    EXPECT_EQ(Split(ann.LogIn()[8], ','), counts);

    // Ann has logged in anew without having saved the goods, so they are hers to ask for once more.
    EXPECT_EQ(bob.Try("buymoneyitem", first), "3");
    EXPECT_EQ(ann.Try("buymoneyitem", first), "1");
    // The goods are given again only once after that login.
    EXPECT_EQ(ann.Try("buymoneyitem", first), "3");
    // A save carries them, and then no login gives them again.
    ann.Do("saveuserdata", SaveWith());
    ann.LogIn();
    EXPECT_EQ(ann.Try("buymoneyitem", first), "3");

    ann.Do("deleteaccount");
    // The order stays known after its buyer's account is deleted, so nobody else can use the
    // receipt.
    EXPECT_EQ(bob.Try("buymoneyitem", first), "3");
}

}  // namespace
