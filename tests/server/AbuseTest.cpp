/*
 * Sends the server requests that are garbled, oversized, out of range or forged, and checks that
 * they are refused and leave the database as it was. The bad input enters at three depths: bytes
 * on a socket through SendRaw, form values through m_Link.Post, and properly sealed requests
 * through a player's Ask. Most tests take a DumpDatabase before the bad input and compare it
 * afterwards, so players and clans have to be set up before that dump. Several then send a sound
 * request, to show that the server still works.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>
#include <regex>

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"
#include "server/ServerTest.h"

namespace {

using namespace testing;
using Abuse = ServerTest;

// The values go from the outermost layer inwards: text that is not sealed, a login sealed under
// another key, and then properly sealed texts that hold no usable request. The last one is a
// million opening brackets, which a parser that recursed for each of them could not survive.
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
    // 25 << 20 is 26,214,400 bytes. The status differs from the 400 above because the size alone
    // is refused, whatever the value holds.
    EXPECT_THAT(m_Link.Post("data", std::string(25 << 20, 'A'))->Error(), HasSubstr("413"));
    EXPECT_EQ(DumpDatabase(), before);
    // The same login is accepted once it is sealed with the right key and posted under the right
    // name, so the refusals above were not due to its contents.
    EXPECT_EQ(m_Link.Post("data", sealed(login))->Error(), "");
}

// The mangling happens before encryption, so each text decrypts well and reaches the code that
// reads requests. Damage to the sealed text would mostly test the cipher instead.
TEST_F(Abuse, AMangledRequestTextIsTurnedAwayOrAnsweredAndARefusalChangesNothing) {
    auto ann = Player("Ann");
    ann.FoundClan("Moths");
    // One object carries the fields of all four operations tried below, so that only the name
    // under "select" has to change between them.
    const std::string sound = nlohmann::json(SaveWith(PositionWith({{"select", "saveuserdata"},
                                                                    {"UserID", ann.id},
                                                                    {"UserIDLoginKey", ann.id},
                                                                    {"LoginKey", ann.loginKey},
                                                                    {"ClanIndex", ann.clan},
                                                                    {"ClanSecurityCode", ann.clanToken},
                                                                    {"Message", "Clan[Ann] a & b `c`"}})))
                                  .dump();
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; without it the string would end at \0. The blank after
    // \xff also ends that escape, as a digit there would be read as part of it.
    const std::string marks = "{}[]\",:\\&`|\0\xff 0-9eE.u"s;
    // A fixed seed gives the same numbers in each run, so a failure can be repeated.
    std::mt19937 random(3);
    // Both bounds of the distribution are inclusive, hence count - 1. A count of 0 would wrap
    // round to the largest size_t, so callers must pass at least 1.
    const auto below = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    for (const std::string operation : {"saveuserdata", "reportmypos", "changeclannotice", "addclanchat"}) {
        // The quotes in the pattern restrict the match to the complete JSON string and are put
        // back by the replacement.
        const std::string request = std::regex_replace(sound, std::regex("\"saveuserdata\""), '"' + operation + '"');
        for (int round = 0; round < 60; ++round) {
            std::string mangled = request;
            // One to four changes are made. Together they erase at most 32 characters, far fewer
            // than the request has, so mangled.size() stays above 0 for below().
            for (size_t change = 1 + below(4); change > 0; --change) {
                const size_t at = below(mangled.size());
                switch (below(3)) {
                    case 0: mangled[at] = marks[below(marks.size())]; break;
                    case 1: mangled.insert(at, 1, marks[below(marks.size())]); break;
                    // Erases one to eight characters. Near the end erase stops at the last one,
                    // and since at is less than the size it cannot throw.
                    default: mangled.erase(at, 1 + below(8)); break;
                }
            }
            // Taken anew in each round, because a mangled request that is still valid may rightly
            // have changed the data in the round before.
            const std::string before = DumpDatabase();
            const auto reply = m_Link.Post("data", Cipher::Encrypt(mangled, m_Link.keys.cipher).value());
            // A refusal at the HTTP level is not a sealed reply. Failing to decrypt therefore
            // marks one, and its error must then be a 400.
            const std::optional<std::string> text = Cipher::Decrypt(reply->Text(), m_Link.keys.cipher);
            if (!text) {
                EXPECT_THAT(reply->Error(), HasSubstr("400")) << mangled;
            } else {
                // A sealed reply starts with an operation, a question mark, a whole number and an
                // ampersand, as in "reportmypos?1&" or "getclanlist?-2&".
                EXPECT_THAT(*text, ContainsRegex("^[a-z0-9]+\\?-?[0-9]+&")) << mangled;
            }
            // Only a success of the intended operation may write. A change to one letter of the
            // message, for example, can leave a request that is still good.
            if (!text || !text->starts_with(operation + "?1&")) {
                EXPECT_EQ(DumpDatabase(), before) << mangled;
            }
        }
    }
    // After 240 mangled requests Ann's login key must still be accepted.
    ann.Do("getmaillist");
}

// Writes the bytes to the server's socket as they are, stops writing, and gives the first line of what comes back
// within half a second.
std::string SendRaw(const std::string& url, std::string_view bytes) {
    // The last colon is the one before the port, as an earlier one follows the scheme. stoi stops
    // at the first character that is no digit, so a path after the port does no harm.
    const size_t colon = url.rfind(':');
    const int port = std::stoi(url.substr(colon + 1));
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_usec = 500'000};
    // The limit applies to each recv. One that runs out returns -1, which ends the reading loop
    // below, so a silent server yields an empty answer instead of a hanging test.
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "no connection";
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take fewer bytes than it is offered, hence the loop. Without MSG_NOSIGNAL,
        // writing to a connection the server has closed would raise SIGPIPE and end the test
        // program.
        const ssize_t written = send(handle, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // The server may refuse a request before it has read it all. A failed write is thus no
        // failure here, and the answer is still read.
        if (written <= 0) break;
        sent += written;
    }
    // Tells the server that no more bytes will come, while answers can still be received. A
    // request cut short is then seen to have ended.
    shutdown(handle, SHUT_WR);
    std::string answer;
    char buffer[4096];
    // Ends at the first carriage return, when the server closes the connection (0), or on an error
    // or timeout (-1).
    for (ssize_t got = 0;
         answer.find('\r') == std::string::npos && (got = recv(handle, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, got);
    }
    close(handle);
    // Without a carriage return find gives npos, and substr then returns all that came, which may
    // be nothing.
    return answer.substr(0, answer.find('\r'));
}

TEST_F(Abuse, GarbageOnTheWireIsTurnedAwayAndTheServerGoesOn) {
    // Each header passed in brings its own line end, so the last \r\n of the format makes the
    // blank line before the body. The body is appended as a string of known length, which keeps
    // its zero bytes.
    const auto post = [](std::string_view headers, std::string_view body) {
        return Format("POST / HTTP/1.1\r\nHost: x\r\n{0}\r\n", headers) + std::string(body);
    };
    const std::string before = DumpDatabase();
    // Each request is paired with the start of the answer it must get. An empty text only demands
    // that the answer is not a 200, so silence or a closed connection will do. That covers bodies
    // whose length is not as declared, such as 9 bytes sent where 1000 are promised.
    const std::pair<std::string, std::string> requests[] = {
        {"", ""},
        {"\r\n\r\n", ""},
        {std::string(70'000, 'G') + "\r\n\r\n", "HTTP/1.1 414"},
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 405"},
        {"DELETE /data HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405"},
        {post("Content-Length: 5\r\n", "data="), "HTTP/1.1 400"},
        {post("Content-Length: 9\r\n", "data=%zz%"), "HTTP/1.1 400"},
        {post("Content-Length: 8\r\n", std::string("data=\0\0\0", 8)), "HTTP/1.1 400"},
        {post("Content-Length: 1000\r\n", "data=AAAA"), ""},
        {post("Content-Length: -1\r\n", "data="), ""},
        {post("Content-Length: 99999999999999999999\r\n", "data="), "HTTP/1.1 413"},
        {post("Transfer-Encoding: chunked\r\n", "zz\r\ndata=\r\n0\r\n\r\n"), ""},
        {post("Transfer-Encoding: chunked\r\n", "5\r\ndata=\r\n0\r\n\r\n"), "HTTP/1.1 400"},
    };
    for (const auto& [request, expected] : requests) {
        const std::string answer = SendRaw(m_Link.url, request);
        if (expected.empty()) {
            EXPECT_THAT(answer, Not(StartsWith("HTTP/1.1 200"))) << request.substr(0, 60);
        } else {
            EXPECT_THAT(answer, StartsWith(expected)) << request.substr(0, 60);
        }
    }
    EXPECT_EQ(DumpDatabase(), before);
    EXPECT_THAT(Player("Ann").Do("reportmypos", PositionWith()).records, SizeIs(1));
}

// The requests carry a valid login and are well formed, so each must fail on a value, a missing
// field or a state that does not allow it.
TEST_F(Abuse, BadValuesAreRefusedAndChangeNothing) {
    auto ann = Player("Ann");
    // Gives Ann a save, so that a refused one which still wrote something would show in the dump.
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "precious"}}));
    Fields halfSave = SaveWith();
    halfSave.erase("InvenItemUseCntState");
    const auto stats = [](const char* text) { return PositionWith({{"LobbyCharStatData", text}}); };
    const auto snapshot = [](const std::string& text) { return WinOver(1, {{"PvPData", text}}); };

    // Many entries differ from a sound request in one point. Of the LobbyCharStatData lists, one
    // has seven numbers and one nine; those with eight fail for a zero, an infinity or a fraction.
    // 2000000000 fits in 32 bits and is refused for its size, while the Point of twenty nines
    // exceeds even 64 bits. The long chat message has 401 characters.
    const std::vector<std::pair<std::string, Fields>> requests = {
        {"startalba", {}},
        {"login", {{"GoogleID", ""}, {"GoogleUserNickName", "Eve"}, {"UserNickName", "Eve"}}},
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
        {"addnormalchat", {{"Channel", "0"}, {"Message", "World[Ann] " + std::string(390, 'x')}}},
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
        // Comparing the operation too means that a "keyerror" reply, which would never have looked
        // at the values, does not pass.
        EXPECT_EQ(answer.operation + '?' + answer.result, operation + "?0") << PrintToString(fields);
    }
    EXPECT_EQ(DumpDatabase(), before);
    // The one record is Bob's own, so no refused position put Ann on the map.
    EXPECT_THAT(Player("Bob").Do("reportmypos", PositionWith()).records, SizeIs(1));
}

// Sends each operation sound fields with random ones dropped or replaced. Whether a request is
// refused is left open; what must hold is that a refusal writes nothing, and that replies keep the
// shape the client reads.
TEST_F(Abuse, MutatedRequestsNeverBreakAnyonesRecords) {
    // Each operation, and how many fields the last record of its reply has where the client reads them all.
    std::map<std::string, size_t> operations = {
        {"getmaillist", 8},      {"otheruserinfo", 12}, {"reportmypos", 14},      {"getnormalchat", 3},
        {"getclanchat", 3},      {"getclanlist", 9},    {"searchclanlist", 9},    {"myclaninfo", 13},
        {"changeclannotice", 1}, {"changenickname", 2}, {"getazittableinfo", 3},  {"getprivateazittableinfo", 3},
        {"getstageranking", 3},  {"pvpranking", 4},     {"tournament4ranking", 4}};
    // These get width 0, which skips the check of their records below.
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
    // 1E+39 overflows a float, 9223372036854775807 is the largest 64-bit integer, and others hold
    // characters that separate fields and records. The zero byte needs the count constructor, as a
    // literal would end before it.
    const std::vector<std::string> oddities = {
        "",    "1",  "3",   "-1",    "1E+39", "9223372036854775807", "&",
        "x`y", ",|", "?1&", "'; --", "{0}",   std::string(1, '\0'),  std::string(5000, '9')};

    std::vector players{Player("Ann"), Player("Bob"), Player("Cid")};
    players[0].FoundClan("Moths");
    players[1].JoinClanOf(players[0]);
    Random::Seed(1);
    // Each round moves the clock by 7,500 seconds. The 25 rounds cover 187,500, a little over two
    // days, so daily limits and dates change on the way.
    for (int round = 0; round < 25; ++round, m_Now += 7'500) {
        for (const auto& [operation, width] : operations) {
            Fields fields = sound;
            for (auto field = fields.begin(); field != fields.end();) {
                // Of 24 rolls, 0 drops the field, 1 to 3 replace its value and the other 20 leave
                // it. Most fields thus stay sound, and many requests get past the first checks.
                const int roll = Random::Below(24);
                if (roll == 0) {
                    // erase returns the field after the erased one, so the step at the end of the
                    // loop has to be skipped.
                    field = fields.erase(field);
                    continue;
                }
                if (roll < 4) field->second = oddities[Random::Below(std::ssize(oddities))];
                ++field;
            }
            const std::string before = DumpDatabase();
            const Answer answer = players[Random::Below(3)].Ask(operation, fields);
            ASSERT_EQ(answer.operation, operation);
            // Any result other than "1" counts as a refusal and must leave the database untouched.
            if (answer.result != "1") {
                EXPECT_EQ(DumpDatabase(), before) << operation << " answered " << answer.result;
            }
            if (width > 0 && !answer.records.empty()) {
                EXPECT_THAT(answer.records.back(), SizeIs(width)) << operation;
            }
        }
    }
    // Whatever the rounds have stored, a login must still have its 45 fields and the account must
    // still be removable.
    for (auto& player : players) {
        EXPECT_THAT(player.LogIn(), SizeIs(45));
        player.Do("deleteaccount");
    }
}

// Tries each listed operation in two ways: in Ann's name with a key that is not hers, which must
// give "keyerror", and by Bob with his own key but Ann's ID, which must give result 0.
TEST_F(Abuse, NoOperationTakesAWrongKeyOrAnotherPlayersName) {
    auto ann = Player("Ann");
    auto bob = Player("Bob");
    ann.FoundClan("Moths");
    bob.JoinClanOf(ann);
    ann.Do("saveuserdata", SaveWith({{"MyCharInfoState", "Ann's own"}}));
    ann.Do("addclanchat", {{"Message", "Clan[Ann] for the Moths"}});
    Fields sound =
        SaveWith(PositionWith(WinOver(25, {{"FriendType", "2"}, {"OtherUserIDArray", ""}, {"Channel", "0"}})));
    // Bob's ID stands in for the names and numbers, so a request that names a member points at one
    // who exists.
    for (const auto key :
         SplitWords("NickName ClanName Message RecomCode MailUniqueIndexArray WantClanIndex AddMemberID "
                    "RemoveWantMemberID RemoveMemberID AzitIndex AttackAzitIndex PrivateAzitIndex "
                    "AttackPrivateAzitIndex")) {
        sound[std::string(key)] = bob.id;
    }
    sound.insert({{"LastMessageTime", "0"}, {"ClearTime", "30"}, {"Point", "5"}});
    Fields asAnn = sound;
    asAnn.insert({{"UserID", ann.id}, {"ClanIndex", ann.clan}, {"ClanSecurityCode", ann.clanToken}});

    const std::string before = DumpDatabase();
    for (const auto operation : SplitWords(
             "getmaillist otheruserinfo saveuserdata deleteaccount changenickname reportmypos addnormalchat "
             "getnormalchat addclanchat getclanchat sendmessage recomfriend getmailboxreward getclanlist "
             "searchclanlist "
             "addwantclanmember createclan myclaninfo leaveclan getclanreward clangibu addclanmember "
             "removewantclanmember removewantclanmemberall removeclanmember changeclannotice getazittableinfo "
             "getazitinfo regazitattack startazit reportazit getprivateazittableinfo getprivateazitinfo "
             "regprivateazitattack startprivateazit reportprivateazit buymoneyitem getstageranking "
             "infinitydungeonranking endinfinitydungeon infinitydungeon2ranking endinfinitydungeon2 pvpranking winpvp "
             "tournament2ranking wintournament2 tournament3ranking wintournament3 tournament4ranking wintournament4")) {
        const std::string name(operation);
        // The forged keys are Bob's, Ann's with one more character, and none at all. The fourth
        // leaves the key alone but names Bob as its owner.
        for (const Fields& forged : {Fields{{"LoginKey", bob.loginKey}}, Fields{{"LoginKey", ann.loginKey + "0"}},
                                     Fields{{"LoginKey", ""}}, Fields{{"UserIDLoginKey", bob.id}}}) {
            Fields fields = forged;
            // insert keeps entries that are already there, so starting from the forged field and
            // adding the sound ones lets the forgery win.
            fields.insert(sound.begin(), sound.end());
            EXPECT_EQ(ann.Ask(name, fields).operation, "keyerror") << name << ' ' << PrintToString(forged);
        }
        // The fields include Ann's real clan and token, so only the mismatch between Bob's key and
        // Ann's ID is left to refuse. The list contains deleteaccount, which must not remove her.
        const Answer answer = bob.Ask(name, asAnn);
        EXPECT_EQ(answer.operation + '?' + answer.result, name + "?0");
    }
    EXPECT_EQ(DumpDatabase(), before);
    // Shows that Ann's own key still works after all the attempts and that her clan's chat holds
    // just her line.
    EXPECT_THAT(ann.Do("getclanchat", {{"LastMessageTime", "0"}, {"Channel", "0"}}).Column(2),
                ElementsAre("Clan[Ann] for the Moths"));
}

}  // namespace
