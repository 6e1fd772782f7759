/*
 * Keeps a ranking of numbered slots for each team size and league, in which slot 1 is the top.
 * Only slots held by players are stored; ListSlots fills the others with the house's own
 * opponents. ReportWin lifts the winner out, has Vacate open the slot that was won, and then puts
 * the winner in, and it relies on that order.
 */
#include <algorithm>

#include "server/FightTexts.h"
#include "server/House.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

constexpr int64_t EasyLeague = 1;

// A ladder is known by the number of characters on each side.
struct Ladder {
    int teamSize;
    std::string_view word;  // In the names of the operations.
};

constexpr Ladder Ladders[] = {{1, "pvp"}, {2, "tournament2"}, {3, "tournament3"}, {4, "tournament4"}};

Reply ListSlots(Call& call, int teamSize) {
    const int64_t league = call.request.League();
    Reply reply;
    for (int slot = 1; slot <= House::LadderSlots; ++slot) {
        const auto holder = call.db.First(R"(
            SELECT id, nickname, slot, nickname || ',' || friend_code || ',' || party
            FROM ladder_slots JOIN players ON id = player WHERE team_size = ? AND league = ? AND slot = ?)",
                                          teamSize, league, slot);
        if (holder) {
            reply.AddRow(*holder);
        } else {
            const std::string_view name = House::NameAt(slot);
            // The house's row has the same four fields as a player's, with 0 in place of the
            // friend code.
            reply.Add({Format("house{0}", slot), name, slot,
                       Format("{0},0,{1}", name, House::PartyAt(call.tables, slot, league == EasyLeague))});
        }
    }
    return reply;
}

// The players from this slot down each move down one, as far as the first slot that the house holds.
void Vacate(Call& call, int teamSize, int64_t league, int64_t slot) {
    // With 3 and 4 held and 5 free, vacating 3 stops at gap 5, and the players move to 4 and 5. If
    // the slot is free already, the gap is the slot itself and nobody moves.
    int64_t gap = slot;
    while (call.db.First("SELECT 1 FROM ladder_slots WHERE (team_size, league, slot) = (?, ?, ?)", teamSize, league,
                         gap)) {
        ++gap;
    }
    call.db.Run("UPDATE ladder_slots SET slot = slot + 1 WHERE team_size = ? AND league = ? AND slot BETWEEN ? AND ?",
                teamSize, league, slot, gap);
    // When every slot from here down was held, the last player has been pushed past the end and
    // drops off the ladder.
    call.db.Run("DELETE FROM ladder_slots WHERE slot > ?", House::LadderSlots);
}

// A win against a lower slot only renews the winner's snapshot.
Reply ReportWin(Call& call, int teamSize) {
    Require(!call.player.isFlagged);
    const int64_t league = call.request.League();
    const int64_t beaten = call.request.Integer("SlotIndex", 1, House::LadderSlots);
    const std::string party = Required(PartyOfSnapshot(call.request.Text("PvPData"), teamSize));

    // The winner goes first so that the old slot becomes the gap. One who holds 5 and beats 2
    // sends 2, 3 and 4 down to 3, 4 and 5, and those below stay put.
    const auto held =
        call.db.Number("DELETE FROM ladder_slots WHERE (team_size, league, player) = (?, ?, ?) RETURNING slot",
                       teamSize, league, call.player.id);
    // A newcomer takes the beaten slot. A holder of 3 who beats 7 keeps 3, which the delete has
    // just freed.
    const int64_t slot = std::min(beaten, held.value_or(beaten));
    Vacate(call, teamSize, league, slot);
    call.db.Run("INSERT INTO ladder_slots VALUES (?, ?, ?, ?, ?)", teamSize, league, slot, call.player.id, party);
    return Reply().Add({call.player.id, slot});
}

}  // namespace

Operations LadderOperations() {
    Operations operations;
    for (const Ladder& ladder : Ladders) {
        // The handlers outlive this loop but may hold the reference, since Ladders lasts as long
        // as the program.
        operations[Format("{0}ranking", ladder.word)] = [&ladder](Call& call) {
            return ListSlots(call, ladder.teamSize);
        };
        operations[Format("win{0}", ladder.word)] = [&ladder](Call& call) { return ReportWin(call, ladder.teamSize); };
    }
    return operations;
}

}  // namespace server
