/*
 * Starts a real server in a temporary folder and loads it with simulated players, one thread each,
 * over HTTP. All players log in first, one after another; then they send encrypted reports and
 * saves on a fixed timetable counted from a shared start. Each player gathers its own samples,
 * which are pooled into one set of figures once every thread has ended. A failed start or login
 * ends the run with an error text, while a failed request during play is only counted.
 */
#include "bench/ServerLoad.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Figures.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"
#include "platform/Http.h"
#include "server/Server.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Fields = std::map<std::string, std::string>;

// About what a record weighs after some weeks of play.
constexpr size_t BytesPerStateText = 2000;

struct Sample {
    double milliseconds = 0;
    bool isSave = false;
    bool hasFailed = false;
};

// Holds one player's session and timetable. After login only its own thread touches it, so the
// samples need no lock.
class Player {
public:
    Player(int number, std::string url, std::string key)
        : m_Number(number), m_Url(std::move(url)), m_Key(std::move(key)) {}

    // Must succeed before Play, since later requests carry the id and key taken from this reply.
    bool LogIn() {
        const auto reply = Ask({{"select", "login"},
                                {"GoogleID", Format("device {0}", m_Number)},
                                {"GoogleUserNickName", Format("Player {0}", m_Number)}});
        if (!reply) return false;
        const auto fields = Split(*reply, '`');
        m_Id = fields.at(1);
        m_LoginKey = fields.at(3);
        return true;
    }

    // The players' reports and saves are spread evenly over their intervals.
    void Play(const ServerLoadPlan& plan, Stopwatch::time_point start) {
        // The share runs from 0 to just under 1: with 100 players and an interval of 10, player 25
        // first reports at 2.5 seconds.
        const double share = static_cast<double>(m_Number) / plan.players;
        double nextReport = share * plan.reportInterval;
        double nextSave = share * plan.saveInterval;
        while (std::min(nextReport, nextSave) < plan.seconds) {
            const bool isSave = nextSave < nextReport;
            // A reference, so that the addition at the loop's end moves the chosen timetable on.
            // On a tie the report goes first.
            double& next = isSave ? nextSave : nextReport;
            const auto due = start + Seconds(next);
            std::this_thread::sleep_until(due);
            const bool hasFailed = !Ask(isSave ? Save() : Report());
            // Measured from when the request was due, not when it was sent, so time spent queued
            // behind a slow reply counts too. If a request due at 10 s ends at 17 s, one due at 15
            // s starts 2 s late and its sample includes them.
            m_Samples.push_back({Seconds(Stopwatch::now() - due).count() * 1000, isSave, hasFailed});
            next += isSave ? plan.saveInterval : plan.reportInterval;
        }
    }

    const std::vector<Sample>& Samples() const { return m_Samples; }

private:
    // Gives the reply when it tells of success.
    std::optional<std::string> Ask(Fields fields) {
        // insert leaves keys that are already present alone. During login the id and key members
        // are still empty.
        fields.insert({{"UserID", m_Id}, {"UserIDLoginKey", m_Id}, {"LoginKey", m_LoginKey}});
        const auto request = m_Http.Post(m_Url, "data", Cipher::Encrypt(nlohmann::json(fields).dump(), m_Key).value());
        while (!request->IsDone()) m_Http.WaitForOpenRequests();
        // A reply that can't be decrypted, or lacks the prefix for this very request, counts as
        // failure.
        const auto reply = Cipher::Decrypt(request->Text(), m_Key);
        return reply && reply->starts_with(fields["select"] + "?1&") ? reply : std::nullopt;
    }

    Fields Report() const {
        // PosX changes with each sample and wraps below 4000: player 3 after two samples sends 111
        // + 400 = 511.
        return {{"select", "reportmypos"},
                {"StageType", "10"},
                {"PosX", ToText((m_Number * 37 + m_Samples.size() * 200) % 4000)},
                {"PosY", "-20.5"},
                {"SkinIndex", "0"},
                {"LastChatMessage", ""},
                {"LobbyCharStatData", "12345.5,234567,1.45,180,1.2,1.3,1.25,87,"},
                {"CurHP", "123456.7"},
                {"isGhost", "0"},
                {"AngelIndex", "2"},
                {"AngelName", "Seraph"}};
    }

    // Every text differs from the last save's, so that all of them reach the disk.
    Fields Save() const {
        Fields fields{{"select", "saveuserdata"}};
        for (const auto name : SplitWords("MyCharInfoState PetCurRankState PetCurPetCardCntState InvenItemCntState "
                                          "WeaponDeckState WeaponInvenState EquipDeckState EquipInvenState "
                                          "AngelInvenState SkillAutoState ACVValue ACVGetValue QuestState QuestValue "
                                          "SkinBuyState InvenItemGetCntState InvenItemUseCntState")) {
            fields.emplace(name, Cipher::RandomText(BytesPerStateText));
        }
        for (const auto name : SplitWords("MaxDamage MinDamage MinAttackTime MinMaxMonsterHP MaxClearStageIndex")) {
            // The count grows with each request, reports included, so these numbers differ between
            // a player's saves too.
            fields.emplace(name, ToText(m_Samples.size()));
        }
        return fields;
    }

    int m_Number;
    std::string m_Url;
    std::string m_Key;
    std::string m_Id;
    std::string m_LoginKey;
    HttpClient m_Http;
    std::vector<Sample> m_Samples;
};

// Both ends of every connection are in this process.
void AllowManyConnections() {
    // Raises the soft limit to the hard one, which needs no special rights.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Call only after the players' threads are joined. Reports and saves share one pool of delays, and
// failed requests stay in it.
ServerLoadFigures Summarise(const std::list<Player>& players) {
    ServerLoadFigures figures;
    std::vector<double> delays;
    for (const Player& player : players) {
        for (const Sample& sample : player.Samples()) {
            ++(sample.isSave ? figures.saves : figures.reports);
            figures.failures += sample.hasFailed;
            delays.push_back(sample.milliseconds);
        }
    }
    // With no samples the delay figures keep their defaults, and max is never asked for the
    // largest of an empty list.
    if (delays.empty()) return figures;
    figures.medianMilliseconds = Spread::Median(delays);
    figures.p99Milliseconds = Spread::Percentile(delays, 99);
    figures.worstMilliseconds = std::ranges::max(delays);
    return figures;
}

std::optional<ServerLoadFigures> MeasureIn(const std::filesystem::path& folder, const ServerLoadPlan& plan,
                                           std::string& error) {
    const auto keys = KeyFile::ReadOrCreate(folder / "keys", error);
    const auto server = keys ? server::Server::Start({folder / "game.db", *keys}, error) : nullptr;
    if (!server) return std::nullopt;

    // A list, because each thread keeps a pointer to its player and list elements never move.
    // Declared after the server, so the clients are destroyed before it.
    std::list<Player> players;
    for (int number = 0; number < plan.players; ++number) {
        if (!players.emplace_back(number, server->Url(), keys->cipher).LogIn()) {
            error = Format("player {0} could not log in", number);
            return std::nullopt;
        }
    }
    // The second's lead lets the threads be created before the first requests fall due.
    const auto start = Stopwatch::now() + std::chrono::seconds(1);
    std::vector<std::thread> threads;
    for (Player& player : players) threads.emplace_back(&Player::Play, &player, plan, start);
    for (std::thread& thread : threads) thread.join();
    return Summarise(players);
}

}  // namespace

std::optional<ServerLoadFigures> MeasureServerLoad(const ServerLoadPlan& plan, std::string& error) {
    AllowManyConnections();
    // The random ending keeps runs at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("four-lanterns-load-" + Cipher::RandomText(8));
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    const auto figures = MeasureIn(folder, plan, error);
    // By now MeasureIn has returned and its server is destroyed, so the folder goes last, whether
    // or not the run succeeded. A failed removal doesn't cost the figures.
    std::filesystem::remove_all(folder, ignored);
    return figures;
}
