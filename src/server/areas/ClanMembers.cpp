/*
 * Moves players into and out of clans: they apply, the master accepts or turns them down, and
 * members are removed, leave or are listed. Most handlers first pass RequireMember or
 * RequireMaster, while Apply demands that the player has no clan. Applications and memberships are
 * rows in two tables, and JoinClan turns one into the other. JoinClan and QuitClan stand outside
 * the unnamed namespace because clan creation needs the first as well.
 */
#include "server/Calendar.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

// At level 1 the limit is 1 + 5 = 6: with five members RequireRoom lets a sixth in, and with six
// it refuses.
constexpr int64_t PlacesBeyondLevel = 5;

// The two values of "FriendType".
constexpr int64_t MemberList = 2;
constexpr int64_t ApplicantList = 3;

constexpr int MasterMustStay = 4;
constexpr int ClanIsFull = 12;
constexpr int AlreadyApplied = 13;

void RequireRoom(Call& call, int64_t clan) {
    const Row row = Required(call.db.First("SELECT member_count, level FROM clan_summaries WHERE id = ?", clan));
    Require(row.Number(0) < row.Number(1) + PlacesBeyondLevel, ClanIsFull);
}

bool DropApplication(Call& call, int64_t player) {
    return call.db.Run("DELETE FROM applications WHERE clan = ? AND player = ?", call.player.clan, player);
}

Reply Apply(Call& call) {
    const int64_t clan = call.request.Integer("WantClanIndex");
    Require(call.player.clan == NoClan);
    // Accept asks the same again, since the clan may fill up while the application waits.
    RequireRoom(call, clan);
    // A repeated application changes no row, and that is what gives AlreadyApplied.
    Require(call.db.Run("INSERT OR IGNORE INTO applications VALUES (?, ?)", clan, call.player.id), AlreadyApplied);
    return Reply().AddRows(call.db.Rows("SELECT name FROM clans WHERE id = ?", clan));
}

Reply Accept(Call& call) {
    RequireMaster(call);
    const int64_t applicant = call.request.Integer("AddMemberID");
    // The deleted row is the proof that this player applied to this very clan. Without it a master
    // could enlist anyone by number.
    Require(DropApplication(call, applicant));
    RequireRoom(call, call.player.clan);
    JoinClan(call, applicant, call.player.clan);
    return Reply().Add({applicant});
}

// An applicant who has joined another clan meanwhile is gone already, and should leave the master's list all the same.
Reply Reject(Call& call) {
    RequireMaster(call);
    const int64_t applicant = call.request.Integer("RemoveWantMemberID");
    DropApplication(call, applicant);
    return Reply().Add({applicant});
}

Reply RejectAll(Call& call) {
    RequireMaster(call);
    call.db.Run("DELETE FROM applications WHERE clan = ?", call.player.clan);
    return Reply().Add({call.player.id});
}

// A member who has left meanwhile is gone already, and should leave the master's list all the same. One who has
// joined another clan since is not this master's to remove.
Reply Remove(Call& call) {
    RequireMaster(call);
    const int64_t member = call.request.Integer("RemoveMemberID");
    // A master goes through Leave, which keeps a clan with other members from losing its master.
    Require(member != call.player.id);
    const auto clan = call.db.Number("SELECT clan FROM members WHERE player = ?", member);
    // A player with no clan counts as one of this clan's here, so the delete below finds nothing
    // and the reply still names the player.
    Require(clan.value_or(call.player.clan) == call.player.clan);
    call.db.Run("DELETE FROM members WHERE player = ?", member);
    return Reply().Add({member});
}

// One whom the master has removed meanwhile, or who has left on another device, is out already, and should see the
// clan go all the same.
Reply Leave(Call& call) {
    // This has to come before RequireMember, which refuses a player without a clan.
    if (call.player.clan == NoClan) return Reply().Add({call.player.id});
    RequireMember(call);
    // The count takes in the caller, so 1 means that nobody else is left.
    const bool isAlone = call.db.Number("SELECT count(*) FROM members WHERE clan = ?", call.player.clan) == 1;
    Require(!call.player.isMaster || isAlone, MasterMustStay);
    QuitClan(call);
    return Reply().Add({call.player.id});
}

Reply ListPlayers(Call& call) {
    RequireMember(call);
    const int64_t list = call.request.Integer("FriendType", MemberList, ApplicantList);
    // Only the master may see who has applied; the member list is open to the whole clan.
    Require(list == MemberList || call.player.isMaster);

    const std::string columns = R"(
        SELECT id, nickname, clan_level, clan_name, presence, last_battle, battles_entered, joined, last_seen,
               max_attack, '', ? FROM player_summaries )";
    const char* members = "WHERE id IN (SELECT player FROM members WHERE clan = ?) ORDER BY seniority";
    const char* applicants = "WHERE id IN (SELECT player FROM applications WHERE clan = ?) ORDER BY id";
    // The parameters follow the order of the text: the list number fills the last column, then the
    // clan goes into the subquery.
    auto players = call.db.Rows(columns + (list == MemberList ? members : applicants), list, call.player.clan);

    if (const std::string& ids = call.request.Text("OtherUserIDArray"); !ids.empty()) {
        // Commas around both sides make whole numbers match: in ",12,34," a search for ",2," finds
        // nothing, though 12 contains a 2. With no ids given, the whole list is sent.
        const std::string wanted = ',' + ids + ',';
        std::erase_if(players, [&](const Row& row) { return wanted.find(',' + row[0] + ',') == std::string::npos; });
    }
    return Reply().AddRows(players);
}

}  // namespace

void JoinClan(Call& call, int64_t player, int64_t clan) {
    call.db.Run("INSERT INTO members (player, clan, joined) VALUES (?, ?, ?)", player, clan, DayText(call.now));
    // Applications to other clans go too, or another master could still accept a player who now
    // has a clan.
    call.db.Run("DELETE FROM applications WHERE player = ?", player);
}

// The leaver's row is deleted first, so the search for an heir cannot find the leaver. The first
// by seniority becomes master, and a clan with nobody left is deleted. Leave lets a master through
// only when alone, so from there a master's going always ends the clan.
void QuitClan(Call& call) {
    const int64_t clan = call.player.clan;
    call.db.Run("DELETE FROM members WHERE player = ?", call.player.id);
    if (!call.player.isMaster) return;
    if (const auto heir = call.db.Number("SELECT player FROM members WHERE clan = ? ORDER BY seniority", clan)) {
        call.db.Run("UPDATE clans SET master = ? WHERE id = ?", *heir, clan);
    } else {
        call.db.Run("DELETE FROM clans WHERE id = ?", clan);
    }
}

Operations MemberOperations() {
    return {
        {"addwantclanmember", Apply},           {"addclanmember", Accept},    {"removewantclanmember", Reject},
        {"removewantclanmemberall", RejectAll}, {"removeclanmember", Remove}, {"leaveclan", Leave},
        {"otheruserinfo", ListPlayers},
    };
}

}  // namespace server
