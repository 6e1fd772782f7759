/*
 * Founds, describes, lists and searches clans, and lets members donate points and draw a daily
 * reward. It also defines RequireMember and RequireMaster, the checks that the other clan
 * operations call before they act. The token made at a clan's founding is sent to its master by
 * DescribeOwnClan and comes back as proof in RequireMaster. Donations raise the points and level,
 * and the level in turn sets the size of the reward.
 */
#include "server/Calendar.h"
#include "server/Session.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr size_t LongestNotice = 500;
constexpr size_t LongestSearch = 100;
constexpr int64_t MostClansListed = 50;
constexpr int64_t DonationPoints = 10'000;
constexpr int64_t PointsPerLevel = 100'000;
constexpr int64_t HighestLevel = 45;
constexpr int64_t FirstDailyJewels = 100;
constexpr int64_t DailyJewelsPerLevel = 20;

// These numbers have a meaning only within one operation: -2 answers both an empty list and a
// waiting applicant, and 4 both a lost membership and a reward already taken.
constexpr int NoClansFound = -2;
constexpr int StillApplying = -2;
constexpr int NoLongerMember = 4;
constexpr int RewardAlreadyTaken = 4;
constexpr int AlreadyDonated = 5;

// The price is the client's to take: the jewels in the last save may be minutes old.
Reply CreateClan(Call& call) {
    Require(call.player.clan == NoClan);
    const std::string name = call.request.Name("ClanName");
    Require(!call.tables.HasForbiddenWord(name));
    // On a conflict no row is inserted and no id comes back, so Required refuses before anyone
    // joins.
    const int64_t clan = Required(call.db.Number(
        "INSERT INTO clans (name, master, token, created) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
        name, call.player.id, RandomToken(), DayText(call.now)));
    JoinClan(call, call.player.id, clan);
    return Reply().Add({clan});
}

// An applicant who has been accepted still asks with no clan, and learns of it here. One who is still waiting is
// told so.
Reply DescribeOwnClan(Call& call) {
    if (call.player.clan == NoClan) {
        // The request carries the clan that the client believes it is in, which may be out of
        // date.
        const bool thinksItHasClan = call.request.Integer("ClanIndex") != NoClan;
        const bool isApplying =
            call.db.First("SELECT 1 FROM applications WHERE player = ?", call.player.id).has_value();
        // A lost membership is reported first: a client that still names its old clan gets
        // NoLongerMember even if the player has applied elsewhere since.
        throw Refusal{thinksItHasClan ? NoLongerMember : isApplying ? StillApplying : Result::NothingToDo};
    }
    // Only the master receives the token; other members get 0. The left join keeps a clan that has
    // no registration, which then shows battle 0 and hideout -1.
    return Reply().AddRows(call.db.Rows(R"(
        SELECT id, name, iif(master = ?, token, 0), created, level, points, member_count, master, master_name,
               coalesce(r.battle, 0), coalesce(r.hideout, -1), c.hideout, notice
        FROM clan_summaries c LEFT JOIN registrations r ON r.kind = 0 AND r.contender = c.id WHERE id = ?)",
                                        call.player.id, call.player.clan));
}

// The client drops a clan whose master has been away for over a day, so none of those takes up a place in the list.
Reply ListClans(Call& call, std::string_view namePart) {
    // The search ignores case, but only a name equal to the letter is put first. After that points
    // decide, and the id keeps the order steady among equals.
    const auto clans = call.db.Rows(R"(
        SELECT id, name, created, level, points, member_count, last_seen, master_name, hideout FROM clan_summaries
        WHERE last_seen >= ?1 AND instr(lower(name), lower(?2)) ORDER BY name = ?2 DESC, points DESC, id LIMIT ?3)",
                                    call.now - SecondsPerDay, namePart, MostClansListed);
    Require(!clans.empty(), NoClansFound);
    return Reply().AddRows(clans);
}

Reply ChangeNotice(Call& call) {
    RequireMaster(call);
    const std::string& notice = call.request.Message("Message", LongestNotice);
    Require(!call.tables.HasForbiddenWord(notice));
    call.db.Run("UPDATE clans SET notice = ? WHERE id = ?", notice, call.player.clan);
    return Reply().Add({notice});
}

// The two daily marks are the player's and not the membership's, so changing clans does not renew them.
Reply Donate(Call& call) {
    RequireMember(call);
    // Test and mark are one statement: a second donation on the same day matches no row and is
    // refused before any points are added.
    Require(call.db.Run("UPDATE players SET donation_day = ?1 WHERE id = ?2 AND donation_day != ?1", DayOf(call.now),
                        call.player.id),
            AlreadyDonated);
    // Expressions in SET see the old row, so the level has to add the donation itself. From 90,000
    // points a donation gives 100,000 and level 1 + 1 = 2. At 4,400,000 the level reaches 45 and
    // stays there, while the points go on growing.
    return Reply().AddRows(call.db.Rows(R"(
        UPDATE clans SET points = points + ?1, level = min(1 + (points + ?1) / ?2, ?3) WHERE id = ?4
        RETURNING ?5, id, points, level)",
                                        DonationPoints, PointsPerLevel, HighestLevel, call.player.clan,
                                        call.player.id));
}

Reply TakeDailyReward(Call& call) {
    RequireMember(call);
    Require(call.db.Run("UPDATE players SET clan_reward_day = ?1 WHERE id = ?2 AND clan_reward_day != ?1",
                        DayOf(call.now), call.player.id),
            RewardAlreadyTaken);
    const int64_t level = Required(call.db.Number("SELECT level FROM clans WHERE id = ?", call.player.clan));
    // Level 1 pays 100 and level 3 pays 100 + 20 * 2 = 140.
    SendMail(call, call.player.id,
             {"EventReward", FirstDailyJewels + DailyJewelsPerLevel * (level - 1), call.player.clanName});
    return Reply().Add({call.player.id});
}

}  // namespace

// Being in a clan is not enough: the request must name the same one. A client that has not yet
// noticed a change of clan is refused, rather than acting on the new clan by mistake.
void RequireMember(const Call& call, int otherwise) {
    Require(call.player.clan != NoClan && call.request.Integer("ClanIndex") == call.player.clan, otherwise);
}

// The caller must be the master and also send the clan's token. If the clan's row is gone there is
// no token to equal, and the call is refused.
void RequireMaster(const Call& call) {
    RequireMember(call);
    Require(call.player.isMaster);
    Require(call.db.Number("SELECT token FROM clans WHERE id = ?", call.player.clan) ==
            call.request.Integer("ClanSecurityCode"));
}

Operations ClanOperations() {
    return {
        {"createclan", CreateClan},
        {"myclaninfo", DescribeOwnClan},
        {"getclanlist", [](Call& call) { return ListClans(call, ""); }},
        {"searchclanlist", [](Call& call) { return ListClans(call, call.request.Message("ClanName", LongestSearch)); }},
        {"changeclannotice", ChangeNotice},
        {"clangibu", Donate},
        {"getclanreward", TakeDailyReward},
    };
}

}  // namespace server
