#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"
#include "server/ServerTest.h"

namespace {

using namespace testing;
using Abuse = ServerTest;

TEST_F(Abuse, WhatIsNoRequestIsTurnedAway) {
    const auto sealed = [&](std::string_view text) { return Cipher::Encrypt(text, m_Link.keys.cipher).value(); };
    const std::string login = R"({"select":"login","GoogleID":"a","GoogleUserNickName":"b"})";
    const std::string before = DumpDatabase();
    for (const std::string& value :
         {std::string(), std::string("%%%"), Cipher::Encrypt(login, std::string(32, 'x')).value(), sealed("not JSON"),
          sealed("[]"), sealed("{}"), sealed(R"({"select":7})"), sealed(R"({"select":"login?1&forged"})"),
          sealed("{\"select\":\"login\",\"GoogleID\":\"\xff\"}"), sealed(std::string(1'000'000, '['))}) {
        EXPECT_THAT(m_Link.Post("data", value)->Error(), HasSubstr("400")) << value.substr(0, 40);
    }
    EXPECT_THAT(m_Link.Post("other", sealed(login))->Error(), HasSubstr("400"));
    EXPECT_THAT(m_Link.Post("data", std::string(25 << 20, 'A'))->Error(), HasSubstr("413"));
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_EQ(m_Link.Post("data", sealed(login))->Error(), "");
}

TEST_F(Abuse, BadValuesAreRefusedAndChangeNothing) {
    auto ann = Player("Ann");
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "precious"}}));
    Fields halfSave = SaveWith();
    halfSave.erase("InvenItemUseCntState");
    const auto stats = [](const char* text) { return PositionWith({{"LobbyCharStatData", text}}); };
    const auto snapshot = [](const std::string& text) { return WinOver(1, {{"PvPData", text}}); };

    const std::vector<std::pair<std::string, Fields>> requests = {
        {"startalba", {}},
        {"login", {{"GoogleID", ""}}},
        {"saveuserdata", halfSave},
        {"saveuserdata", SaveWith({{"QuestValue", "1&2"}})},
        {"saveuserdata", SaveWith({{"AngelInvenState", "1,a`b"}})},
        {"saveuserdata", SaveWith({{"MinDamage", "NaN"}})},
        {"saveuserdata", SaveWith({{"MaxClearStageIndex", "2000000000"}})},
        {"reportmypos", PositionWith({{"PosX", "1E+30"}})},
        {"reportmypos", PositionWith({{"StageType", "-1"}})},
        {"reportmypos", PositionWith({{"SkinIndex", "1.5"}})},
        {"reportmypos", stats("")},
        {"reportmypos", stats("1,1,1,1,1,1,1,")},
        {"reportmypos", stats("1,1,1,1,1,1,1,1,1,")},
        {"reportmypos", stats("1,1,1,1,1,1,0,1,")},
        {"reportmypos", stats("inf,1,1,1,1,1,1,1,")},
        {"reportmypos", stats("1,1,1,1,1,1,1,1.5,")},
        {"addnormalchat", {{"Channel", "0"}, {"Message", std::string(401, 'x')}}},
        {"getnormalchat", {{"Channel", "0"}, {"LastMessageTime", "0 OR 1"}}},
        {"getmailboxreward", {{"MailUniqueIndexArray", "1) OR (1"}}},
        {"winpvp", WinOver(0)},
        {"winpvp", WinOver(26)},
        {"winpvp", WinOver(1, {{"League", "2"}})},
        {"winpvp", snapshot("")},
        {"winpvp", snapshot(SnapshotWith().substr(0, 100))},
        {"winpvp", snapshot(SnapshotWith() + "&x`y`1`,")},
        {"winpvp", snapshot(SnapshotWith({{2, "4"}}))},
        {"winpvp", snapshot(SnapshotWith({{10, "-5"}}))},
        {"winpvp", snapshot(SnapshotWith({{14, "0"}}))},
        {"wintournament2", snapshot(SnapshotWith({{3, "-1"}}))},
        {"wintournament3", snapshot(SnapshotWith({{4, "0"}}))},
        {"endinfinitydungeon", {{"League", "0"}, {"ClearTime", "0"}}},
        {"endinfinitydungeon2", {{"League", "0"}, {"Point", "-1"}}},
        {"endinfinitydungeon2", {{"League", "0"}, {"Point", "99999999999999999999"}}},
        {"buymoneyitem", {}},
    };
    const std::string before = DumpDatabase();
    for (const auto& [operation, fields] : requests) {
        const Answer answer = ann.Ask(operation, fields);
        EXPECT_EQ(answer.operation + '?' + answer.result, operation + "?0") << PrintToString(fields);
    }
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_THAT(Player("Bob").Do("reportmypos", PositionWith()).records, SizeIs(1));
}

TEST_F(Abuse, MutatedRequestsNeverBreakAnyonesRecords) {
    // Each operation, and how many fields the last record of its reply has where the client reads them all.
    std::map<std::string, size_t> operations = {
        {"getmaillist", 8},      {"otheruserinfo", 12}, {"reportmypos", 14},      {"getnormalchat", 3},
        {"getclanchat", 3},      {"getclanlist", 9},    {"searchclanlist", 9},    {"myclaninfo", 13},
        {"changeclannotice", 1}, {"changenickname", 2}, {"getazittableinfo", 3},  {"getprivateazittableinfo", 3},
        {"getstageranking", 3},  {"pvpranking", 4},     {"tournament4ranking", 4}};
    for (const auto name : SplitWords(
             "saveuserdata addnormalchat addclanchat sendmessage recomfriend getmailboxreward addwantclanmember "
             "createclan leaveclan getclanreward clangibu addclanmember removewantclanmember removeclanmember "
             "getazitinfo regazitattack startazit reportazit getprivateazitinfo regprivateazitattack startprivateazit "
             "reportprivateazit infinitydungeonranking endinfinitydungeon endinfinitydungeon2 winpvp wintournament4")) {
        operations.emplace(name, 0);
    }
    Fields sound =
        SaveWith(PositionWith(WinOver(25, {{"FriendType", "2"}, {"OtherUserIDArray", ""}, {"Channel", "0"}})));
    for (const auto key : SplitWords("NickName ClanName Message LastMessageTime RecomCode MailUniqueIndexArray Point "
                                     "WantClanIndex AddMemberID RemoveWantMemberID RemoveMemberID ClearTime AzitIndex "
                                     "AttackAzitIndex PrivateAzitIndex AttackPrivateAzitIndex MaxClearStageIndex")) {
        sound[std::string(key)] = "2";
    }
    const std::vector<std::string> oddities = {
        "",    "1",  "3",   "-1",    "1E+39", "9223372036854775807", "&",
        "x`y", ",|", "?1&", "'; --", "{0}",   std::string(1, '\0'),  std::string(5000, '9')};

    std::vector players{Player("Ann"), Player("Bob"), Player("Cid")};
    players[0].FoundClan("Moths");
    players[1].JoinClanOf(players[0]);
    Random::Seed(1);
    for (int round = 0; round < 25; ++round, m_Now += 7'500) {
        for (const auto& [operation, width] : operations) {
            Fields fields = sound;
            for (auto& field : fields) {
                if (Random::Below(8) == 0) field.second = oddities[Random::Below(std::ssize(oddities))];
            }
            const Answer answer = players[Random::Below(3)].Ask(operation, fields);
            ASSERT_EQ(answer.operation, operation);
            if (width > 0 && !answer.records.empty()) {
                EXPECT_THAT(answer.records.back(), SizeIs(width)) << operation;
            }
        }
    }
    for (auto& player : players) {
        EXPECT_THAT(player.LogIn(), SizeIs(45));
        player.Do("deleteaccount");
    }
}

}  // namespace
