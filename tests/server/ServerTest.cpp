/*
 * Starts a real server inside the test process and speaks to it over encrypted HTTP. A player's Do
 * goes through Ask, which adds the credentials, to Link::Send, which seals the JSON, waits for the
 * reply and splits it into records. Players keep a reference to the fixture's Link, so they follow
 * when Restart puts a new server's address there. The request builders rely on map insertion
 * leaving present keys alone, which lets the caller's values win over the defaults.
 */
#include "server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"

std::vector<std::string> Answer::Column(size_t field) const {
    std::vector<std::string> column;
    for (const Record& record : records) column.push_back(record.at(field));
    return column;
}

std::shared_ptr<HttpRequest> Link::Post(std::string_view field, std::string_view value) {
    const auto request = http.Post(url, field, value);
    while (!request->IsDone()) http.WaitForOpenRequests();
    return request;
}

Answer Link::Send(const Fields& fields) {
    const auto request = Post("data", Cipher::Encrypt(nlohmann::json(fields).dump(-1, ' ', true), keys.cipher).value());
    const auto text = Cipher::Decrypt(request->Text(), keys.cipher);
    if (!text) throw std::runtime_error("no reply to " + fields.at("select") + ": " + request->Error());

    const auto pieces = Split(*text, '&');
    const auto head = Split(pieces.front(), '?');
    EXPECT_EQ(head.size(), 2u);
    Answer answer{std::string(head.at(0)), std::string(head.at(1))};
    if (const size_t headEnd = text->find('&'); headEnd != std::string::npos)
        answer.payload = text->substr(headEnd + 1);
    // Skips the head and the last piece, so a record counts only if an '&' follows it: the pieces
    // login?1, a`b, c`d and an empty last one give two records of two fields.
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const auto record = Split(pieces[i], '`');
        answer.records.emplace_back(record.begin(), record.end());
    }
    return answer;
}

ScriptedPlayer::ScriptedPlayer(Link& link, std::string name) : nickname(std::move(name)), m_Link(link) {
    LogIn();
}

// Goes straight to Send, since the id and login key that Ask would add are first learned from this
// reply. A record of fewer than 22 fields throws.
Record ScriptedPlayer::LogIn() {
    const Record record = m_Link
                              .Send({{"select", "login"},
                                     {"GoogleID", "device of " + nickname},
                                     {"GoogleUserNickName", nickname},
                                     {"UserNickName", "dev0"},
                                     {"UserIDLoginKey", ""},
                                     {"LoginKey", "-1"}})
                              .records.at(0);
    id = record.at(1);
    loginKey = record.at(3);
    friendCode = record.at(21);
    return record;
}

Answer ScriptedPlayer::Ask(const std::string& operation, Fields fields) {
    fields.insert({{"select", operation},
                   {"UserID", id},
                   {"UserIDLoginKey", id},
                   {"LoginKey", loginKey},
                   {"ClanIndex", clan},
                   {"ClanSecurityCode", clanToken}});
    return m_Link.Send(fields);
}

Answer ScriptedPlayer::Do(const std::string& operation, Fields fields) {
    Answer answer = Ask(operation, std::move(fields));
    // Comparing the operation too makes a reply of keyerror?1 fail, though its result is 1. The
    // expectation does not stop the test, and the answer is returned either way.
    EXPECT_EQ(answer.operation + '?' + answer.result, operation + "?1") << "for " << nickname;
    return answer;
}

void ScriptedPlayer::FoundClan(const std::string& name) {
    clan = Do("createclan", {{"ClanName", name}}).records.at(0).at(0);
    clanToken = Do("myclaninfo").records.at(0).at(2);
}

// The player applies under its own login and the master accepts under the master's, so the master
// must have its clan index by then. The player's clan token stays as it was.
void ScriptedPlayer::JoinClanOf(ScriptedPlayer& master) {
    Do("addwantclanmember", {{"WantClanIndex", master.clan}});
    master.Do("addclanmember", {{"AddMemberID", id}});
    clan = master.clan;
}

std::vector<std::string> ScriptedPlayer::TakeMail() {
    std::vector<std::string> mails;
    // The loop keeps the whole temporary Answer alive, not only its records. Field 6 is read with
    // at before the unchecked fields 3 and 5, so a short record throws first.
    for (const Record& mail : Do("getmaillist").records) {
        Do("getmailboxreward", {{"MailUniqueIndexArray", mail.at(6)}});
        mails.push_back(mail[3] + ' ' + mail[5]);
    }
    return mails;
}

Fields SaveWith(Fields changes) {
    for (const auto name : SplitWords(
             "MyCharInfoState PetCurRankState PetCurPetCardCntState InvenItemCntState WeaponDeckState WeaponInvenState "
             "EquipDeckState EquipInvenState AngelInvenState SkillAutoState ACVValue ACVGetValue QuestState QuestValue "
             "SkinBuyState InvenItemGetCntState InvenItemUseCntState")) {
        changes.emplace(name, name);
    }
    changes.insert({{"MaxDamage", "2E+07"},
                    {"MinDamage", "1.5"},
                    {"MinAttackTime", "0.25"},
                    {"MinMaxMonsterHP", "30"},
                    {"ClientVersion", "1.0.0"},
                    {"MaxClearStageIndex", "0"}});
    return changes;
}

Fields PositionWith(Fields changes) {
    changes.insert({{"LastChatMessage", ""},
                    {"PosX", "0"},
                    {"PosY", "0"},
                    {"SkinIndex", "0"},
                    {"StageType", "0"},
                    {"LobbyCharStatData", "2E+07,1000,1.5,100,1,1,1,7,"},
                    {"CurHP", "900"},
                    {"isGhost", "0"},
                    {"AngelIndex", "-1"},
                    {"AngelName", ""}});
    return changes;
}

Fields WinOver(int slot, Fields changes) {
    changes.insert({{"SlotIndex", ToText(slot)}, {"League", "0"}, {"PvPData", SnapshotWith()}});
    return changes;
}

std::string SnapshotWith(const std::map<size_t, std::string>& changes) {
    std::vector<std::string> values{"Claimed", "77", "0", "1", "2", "3"};
    // Each resize fills only the places it adds: 6 to 33 get 12.5, 34 to 49 get -1, 50 to 53 get
    // 9, 54 to 57 get 0 and 58 gets -1. A change at position 59 or beyond throws.
    values.resize(34, "12.5");
    values.resize(50, "-1");
    values.resize(54, "9");
    values.resize(58, "0");
    values.resize(59, "-1");
    for (const auto& [position, value] : changes) values.at(position) = value;
    std::string text;
    for (const std::string& value : values) text += value + ',';
    return text;
}

std::string AForbiddenWord() {
    const std::string words = ReadFile(ResourceFolder() / "forbidden-words.txt").value();
    return std::string(SplitWords(words).back());
}

void ServerTest::Restart() {
    // The old server is gone before the new one opens the same database file. The folder and the
    // keys stay, so accounts outlive the restart.
    m_Server.reset();
    std::string error;
    m_Server = server::Server::Start(
        {.database = m_Folder / "game.db", .keys = m_Link.keys, .clock = [this] { return m_Now.load(); }}, error);
    if (!m_Server) throw std::runtime_error(error);
    m_Link.url = m_Server->Url();
}

void ServerTest::RunSql(const std::string& sql) {
    SQLite::Database(m_Folder / "game.db", SQLite::OPEN_READWRITE).exec(sql);
}

// Writes one line per row with the table's name first, so two dumps can be compared as text.
std::string ServerTest::DumpDatabase() {
    const SQLite::Database database(m_Folder / "game.db");
    std::string dump;
    SQLite::Statement tables(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0);
        SQLite::Statement rows(database, "SELECT * FROM " + table);
        while (rows.executeStep()) {
            dump += '\n' + table;
            for (int i = 0; i < rows.getColumnCount(); ++i) dump += ' ' + rows.getColumn(i).getString();
        }
    }
    return dump;
}
