/*
 * Issues login keys and checks them. Both ways in, a fresh login and a later request, end in
 * Admit, which matches the key's hash, turns away banned players and fills call.player for the
 * operations that follow.
 */
#include "server/Session.h"

#include <cstring>

#include "engine/base/Strings.h"
#include "platform/Cipher.h"
#include "server/Calendar.h"

namespace server {
namespace {

// A login key is short enough to be found from a plain hash.
std::string HashOfKey(const Call& call, std::string_view loginKey) {
    // The hash depends on the server's cipher key, so a change of that key ends every session
    // until the player logs in anew.
    return Cipher::HmacSha256(loginKey, call.keys.cipher);
}

void Admit(Call& call, int64_t player, std::string_view loginKey) {
    const auto row = call.db.First(R"(
        SELECT banned_until, friend_code, nickname, clan, clan_name, is_master, account_flag
        FROM player_summaries WHERE id = ? AND login_key_hash = ?)",
                                   player, HashOfKey(call, loginKey));
    if (!row) throw Dismissal{"keyerror"};
    // A ban is over in the very second it names.
    if (row->Number(0) > call.now) throw Dismissal{"banuser", " " + DateText(row->Number(0))};
    call.player = {player,    row->Number(1),      (*row)[2],          row->Number(3),
                   (*row)[4], row->Number(5) != 0, row->Number(6) != 0};
}

}  // namespace

int32_t StartSession(Call& call, int64_t player) {
    const int32_t loginKey = RandomToken();
    // The new hash must be stored first, since Admit looks the player up by it.
    call.db.Run("UPDATE players SET login_key_hash = ?, last_seen = ? WHERE id = ?", HashOfKey(call, ToText(loginKey)),
                call.now, player);
    Admit(call, player, ToText(loginKey));
    return loginKey;
}

void Authenticate(Call& call) {
    const std::string_view sender = call.request.Optional("UserIDLoginKey");
    // Text that is not a number becomes id 0, which no player has because ids start at 1, so it
    // ends as a wrong key.
    Admit(call, Parse<int64_t>(sender).value_or(0), call.request.Optional("LoginKey"));
    Require(call.request.Text("UserID") == sender);
}

int32_t RandomToken() {
    uint32_t bits = 0;
    std::memcpy(&bits, Cipher::RandomBytes(sizeof bits).data(), sizeof bits);
    // The remainder is 0 to 2147483646, so the result is 1 to 2147483647 and is never 0 or
    // negative.
    return static_cast<int32_t>(bits % std::numeric_limits<int32_t>::max()) + 1;
}

}  // namespace server
