#include <algorithm>

#include "engine/base/Numbers.h"
#include "server/Calendar.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr size_t MostScoresListed = 100;
constexpr int64_t StageRanks = 25;
constexpr int64_t Leagues[] = {0, 1};

// The rewards are those that the client shows beside each rank.
int64_t DungeonReward(int64_t rank) {
    constexpr int64_t Rewards[] = {200, 170, 120, 100, 80, 70, 60, 50, 35, 25, 5};
    return Rewards[std::min(rank, std::ssize(Rewards)) - 1];
}

int64_t StageReward(int64_t rank) {
    constexpr int64_t First = 150;
    constexpr int64_t Step = 5;
    return First - Step * (rank - 1);
}

struct Score {
    int64_t sortKey;  // The lower, the better.
    std::string text;
};

Score ReadClearTime(const Request& request) {
    constexpr double Microseconds = 1e6;
    const float seconds = request.Real("ClearTime", 0.001f, SecondsPerDay);
    return {ToInt64(seconds * Microseconds), ToText(seconds)};
}

Score ReadDamage(const Request& request) {
    constexpr int64_t MostDamage = 1'000'000'000'000'000'000;
    const int64_t damage = request.Integer("Point", 0, MostDamage);
    return {-damage, ToText(damage)};
}

struct Dungeon {
    int id;
    std::string_view word;  // In the names of the operations.
    std::string_view rewardMail;
    Score (*readScore)(const Request&);
    bool takesFlaggedPlayers;  // Whether their clients report it.
};

constexpr Dungeon Dungeons[] = {
    {0, "infinitydungeon", "TimeAttackReward", ReadClearTime, false},
    {1, "infinitydungeon2", "InfinityReward", ReadDamage, true},
};

// Player, nickname and score, the best first.
std::vector<Row> Standings(Call& call, const Dungeon& dungeon, int64_t league) {
    return call.db.Rows(R"(
        SELECT id, nickname, score FROM dungeon_scores s JOIN players ON id = player
        WHERE dungeon = ? AND league = ? ORDER BY sort_key, s.rowid)",
                        dungeon.id, league);
}

struct Standing {
    int64_t rank = 0;  // The client leaves a rank and a score of 0 blank.
    std::string score = "0";
};

Standing OwnStanding(const Call& call, const std::vector<Row>& standings) {
    const auto own = std::ranges::find(standings, call.player.id, [](const Row& row) { return row.Number(0); });
    return own == standings.end() ? Standing{} : Standing{own - standings.begin() + 1, (*own)[2]};
}

Reply ListScores(Call& call, const Dungeon& dungeon) {
    auto standings = Standings(call, dungeon, call.request.League());
    const Standing own = OwnStanding(call, standings);
    standings.resize(std::min(standings.size(), MostScoresListed));
    return Reply().Add({own.score, own.rank}).AddRows(standings);
}

// Only the day's best run counts, and the reply tells of that one.
Reply ReportRun(Call& call, const Dungeon& dungeon) {
    Require(dungeon.takesFlaggedPlayers || !call.player.isFlagged);
    const int64_t league = call.request.League();
    const Score score = dungeon.readScore(call.request);
    call.db.Run("DELETE FROM dungeon_scores WHERE dungeon = ? AND league = ? AND player = ? AND sort_key > ?",
                dungeon.id, league, call.player.id, score.sortKey);
    call.db.Run("INSERT OR IGNORE INTO dungeon_scores VALUES (?, ?, ?, ?, ?)", dungeon.id, league, call.player.id,
                score.sortKey, score.text);
    const Standing own = OwnStanding(call, Standings(call, dungeon, league));
    return Reply().Add({call.player.id, own.rank, own.score});
}

// Player, nickname and stage. Of two on the same stage, the one who got there first leads.
std::vector<Row> StageStandings(Call& call) {
    return call.db.Rows(R"(
        SELECT id, nickname, best_stage FROM players WHERE best_stage > 0
        ORDER BY best_stage DESC, best_stage_time, id LIMIT ?)",
                        StageRanks);
}

void PayDungeon(Call& call, const Dungeon& dungeon, int64_t league) {
    int64_t rank = 0;
    for (const Row& row : Standings(call, dungeon, league)) {
        ++rank;
        SendMail(call, row.Number(0), {.type = dungeon.rewardMail, .amount = DungeonReward(rank), .rank = rank});
    }
}

// A stage rank lasts while its holder is away, but only pays for a day on which they played.
void PayStageRanks(Call& call, int64_t day) {
    int64_t rank = 0;
    for (const Row& row : StageStandings(call)) {
        ++rank;
        if (call.db.Number("SELECT last_seen FROM players WHERE id = ?", row.Number(0)) < StartOfDay(day)) continue;
        // The client takes this mail's rank from the sender's field.
        SendMail(call, row.Number(0), {"StageRankingReward", StageReward(rank), ToText(rank), rank});
    }
}

}  // namespace

void SettleRankings(Call& call) {
    const int64_t day = Required(call.db.Number("SELECT day FROM ranking_period"));
    if (day >= DayOf(call.now)) return;
    for (const Dungeon& dungeon : Dungeons) {
        for (const int64_t league : Leagues) PayDungeon(call, dungeon, league);
    }
    PayStageRanks(call, day);
    call.db.Run("DELETE FROM dungeon_scores");
    call.db.Run("UPDATE ranking_period SET day = ?", DayOf(call.now));
}

Operations RankingOperations() {
    Operations operations{{"getstageranking", [](Call& call) { return Reply().AddRows(StageStandings(call)); }}};
    for (const Dungeon& dungeon : Dungeons) {
        operations[Format("{0}ranking", dungeon.word)] = [&dungeon](Call& call) { return ListScores(call, dungeon); };
        operations[Format("end{0}", dungeon.word)] = [&dungeon](Call& call) { return ReportRun(call, dungeon); };
    }
    return operations;
}

}  // namespace server
