#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "server/Server.h"
#include "support/TemporaryFolder.h"

using Fields = std::map<std::string, std::string>;
using Record = std::vector<std::string>;

// A reply, taken apart as the client does it.
struct Answer {
    std::string operation;
    std::string result;
    std::vector<Record> records;
    std::string payload;  // All that follows the head.

    // One field of every record.
    std::vector<std::string> Column(size_t field) const;
};

// Where a server is, and how to speak to it.
struct Link {
    std::string url;
    Keys keys{"0123456789abcdef0123456789abcdef", "the store's key"};
    HttpClient http;

    std::shared_ptr<HttpRequest> Post(std::string_view field, std::string_view value);
    Answer Send(const Fields& fields);
};

// A player who speaks to the server over real HTTP.
class ScriptedPlayer {
public:
    // Logs in. The sign-in identity is made from the nickname.
    ScriptedPlayer(Link& link, std::string nickname);

    // Gives the login record, and goes on with its login key.
    Record LogIn();

    // Adds the player's id, login key, clan and clan token, unless `fields` names them.
    Answer Ask(const std::string& operation, Fields fields = {});
    std::string Try(const std::string& operation, Fields fields = {}) {
        return Ask(operation, std::move(fields)).result;
    }

    // Like Ask, where anything but success fails the test.
    Answer Do(const std::string& operation, Fields fields = {});

    void FoundClan(const std::string& name);
    void JoinClanOf(ScriptedPlayer& master);

    // Claims all mail, and tells of each as "type amount".
    std::vector<std::string> TakeMail();

    std::string nickname;
    std::string id;
    std::string loginKey;
    std::string friendCode;
    std::string clan = "-1";
    std::string clanToken = "0";

private:
    Link& m_Link;
};

// Whole, sound requests, with the given keys changed.
Fields SaveWith(Fields changes = {});
Fields PositionWith(Fields changes = {});
Fields WinOver(int slot, Fields changes = {});

// A fight snapshot with the given values changed, by position.
std::string SnapshotWith(const std::map<size_t, std::string>& changes = {});

// One of the words that players may not show each other.
std::string AForbiddenWord();

// A server on a loopback port, with a fresh database and a clock that the test moves.
class ServerTest : public testing::Test {
protected:
    // 2031-05-17 12:00:00 in Korea.
    static constexpr int64_t Noon = 1'936'753'200;
    static constexpr int64_t Midnight = Noon + 12 * 3600;

    ServerTest() { Restart(); }

    void Restart();
    ScriptedPlayer Player(const std::string& nickname) { return {m_Link, nickname}; }

    // As an operator would, beside the running server.
    void RunSql(const std::string& sql);
    // Every row of every table.
    std::string DumpDatabase();

    TemporaryFolder m_Folder;
    std::atomic<double> m_Now = Noon;
    Link m_Link;
    std::unique_ptr<server::Server> m_Server;
};
