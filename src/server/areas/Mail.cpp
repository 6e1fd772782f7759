/*
 * Keeps the players' mail as rows of one table. SendMail adds a row, ListMail shows a player their
 * newest ones, and ClaimMail deletes those the player takes and answers with their ids.
 * EnterFriendCode uses the same path to pay both sides of an invitation, while WriteToOperators
 * stores its text in a table of its own.
 */
#include "engine/base/Strings.h"
#include "server/Calendar.h"
#include "server/areas/Areas.h"

namespace server {
namespace {

// Older mail waits until these have been claimed.
constexpr size_t MostMailsListed = 200;
// Room for a full page of ids with 11 digits and a comma each: 12 * 200 = 2400 characters.
constexpr size_t LongestClaimList = 12 * MostMailsListed;
constexpr size_t LongestOperatorMessage = 4000;
constexpr int64_t FriendCodeJewels = 300;

constexpr int NoSuchCode = 3;
constexpr int CodeAlreadyEntered = 5;
constexpr int OwnCode = 6;

Reply ListMail(Call& call) {
    return Reply().AddRows(call.db.Rows(R"(
        SELECT sender, player, sent, type, rank, amount, id, message FROM mail
        WHERE player = ? ORDER BY id DESC LIMIT ?)",
                                        call.player.id, int64_t{MostMailsListed}));
}

Reply ClaimMail(Call& call) {
    const std::string& list = call.request.Text("MailUniqueIndexArray");
    Require(!list.empty(), Result::NothingToDo);
    Require(list.size() <= LongestClaimList);

    std::string claimed;
    for (const std::string_view piece : Split(list, ',')) {
        const int64_t id = Required(Parse<int64_t>(piece));
        // The delete is also the check. An id that is another player's, or that was claimed
        // before, removes no row and is left out of the answer. If 8 is not this player's, "7,8,7"
        // gives "7".
        if (!call.db.Run("DELETE FROM mail WHERE id = ? AND player = ?", id, call.player.id)) continue;
        claimed += (claimed.empty() ? "" : ",") + ToText(id);
    }
    Require(!claimed.empty(), Result::NothingToDo);
    return Reply().Add({call.player.id, claimed});
}

Reply WriteToOperators(Call& call) {
    call.db.Run("INSERT INTO operator_messages VALUES (?, ?, ?)", call.player.id, call.now,
                call.request.Message("Message", LongestOperatorMessage));
    return Reply().Add({call.player.id});
}

Reply EnterFriendCode(Call& call) {
    const int64_t player = call.player.id;
    // The condition stands in the update itself, so a second entry changes no row and ends with
    // CodeAlreadyEntered.
    Require(call.db.Run("UPDATE players SET used_friend_code = 1 WHERE id = ? AND NOT used_friend_code", player),
            CodeAlreadyEntered);
    const int64_t code = Required(Parse<int64_t>(call.request.Text("RecomCode")), NoSuchCode);
    const int64_t owner = Required(call.db.Number("SELECT id FROM players WHERE friend_code = ?", code), NoSuchCode);
    Require(owner != player, OwnCode);
    for (const int64_t receiver : {player, owner}) SendMail(call, receiver, {"RecomFriend", FriendCodeJewels});
    return Reply().Add({player});
}

}  // namespace

void SendMail(Call& call, int64_t player, const Mail& mail) {
    call.db.Run("INSERT INTO mail (player, type, amount, sender, rank, sent) VALUES (?, ?, ?, ?, ?, ?)", player,
                mail.type, mail.amount, mail.sender, mail.rank, DateText(call.now));
}

Operations MailOperations() {
    return {
        {"getmaillist", ListMail},
        {"getmailboxreward", ClaimMail},
        {"sendmessage", WriteToOperators},
        {"recomfriend", EnterFriendCode},
    };
}

}  // namespace server
