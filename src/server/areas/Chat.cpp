#include <algorithm>

#include "server/Calendar.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr size_t LongestLine = 400;
constexpr int64_t LastChannel = 99;
constexpr int64_t MostLinesPerFetch = 500;
// A client asks for one day at the most.
constexpr int64_t KeptSeconds = 2 * SecondsPerDay;

int64_t WorldRoom(const Call& call) {
    return call.request.Integer("Channel", 0, LastChannel);
}

int64_t ClanRoom(const Call& call) {
    return -call.player.clan;
}

// A client writes a line as "caption[nickname] text" and refuses to send a forbidden word in the text it was given.
// The nickname itself is never held to the list, so the sender's own is left out of the test.
// Readers take the sender from the first brackets, and a line break would let a line begin anew beneath, so a line
// must name its own sender there and stay on one line; no client can type a line break. Nor may anything but a
// chat caption stand before the brackets, where it would pass for a notice of the game's and push the sender out of
// the row.
bool MayPublish(const Call& call, std::string_view line) {
    const std::string sender = '[' + call.player.nickname + "] ";
    const size_t at = line.find('[');
    if (at == std::string_view::npos || !line.substr(at).starts_with(sender)) return false;
    if (std::ranges::any_of(line, [](unsigned char c) { return c < ' '; })) return false;
    if (!call.tables.IsChatCaption(line.substr(0, at))) return false;
    return !call.tables.HasForbiddenWord(line.substr(0, at)) &&
           !call.tables.HasForbiddenWord(line.substr(at + sender.size()));
}

Reply AddLine(Call& call, int64_t room) {
    const std::string& line = call.request.Message("Message", LongestLine);
    Require(MayPublish(call, line));
    // Clients fetch what is newer than the newest line they have seen. A line that shared its second with an earlier
    // one could be missed, so it takes the room's next free second.
    const int64_t time = Required(call.db.Number(R"(
        INSERT INTO chat_rooms VALUES (?, ?)
        ON CONFLICT DO UPDATE SET last_time = max(excluded.last_time, last_time + 1) RETURNING last_time)",
                                                 room, call.now));
    call.db.Run("INSERT INTO chat_lines VALUES (?, ?, ?, ?)", room, time, call.player.id, line);
    call.db.Run("DELETE FROM chat_lines WHERE room = ? AND time < ?", room, call.now - KeptSeconds);
    return Reply().Add({call.player.id});
}

// The first field of a line is its sender in the world chat, and the clan in a clan's.
Reply FetchLines(Call& call, int64_t room) {
    constexpr int64_t Latest = std::numeric_limits<int64_t>::max();
    return Reply().AddRows(call.db.Rows(R"(
        SELECT iif(room < 0, -room, player), time, text FROM chat_lines
        WHERE room = ? AND time > ? ORDER BY time DESC LIMIT ?)",
                                        room, call.request.Integer("LastMessageTime", -SecondsPerDay, Latest),
                                        MostLinesPerFetch));
}

Reply AddClanLine(Call& call) {
    RequireMember(call);
    return AddLine(call, ClanRoom(call));
}

Reply FetchClanLines(Call& call) {
    // A removed member's client goes on polling, and would show a box for each plain refusal.
    RequireMember(call, Result::NothingToDo);
    return FetchLines(call, ClanRoom(call));
}

}  // namespace

Operations ChatOperations() {
    return {
        {"addnormalchat", [](Call& call) { return AddLine(call, WorldRoom(call)); }},
        {"getnormalchat", [](Call& call) { return FetchLines(call, WorldRoom(call)); }},
        {"addclanchat", AddClanLine},
        {"getclanchat", FetchClanLines},
    };
}

}  // namespace server
