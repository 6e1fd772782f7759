/*
 * Handles the life of an account: login, which creates it on first sight, saving, renaming and
 * deletion. The client's progress is kept as named texts in saved_texts, which Save writes through
 * Store and LoginRecord sends back at the next login. Login fills call.player by starting a
 * session, and the other operations work on the player found there.
 */
#include "engine/base/Numbers.h"
#include "platform/Cipher.h"
#include "server/Calendar.h"
#include "server/HideoutSchedule.h"
#include "server/House.h"
#include "server/Session.h"
#include "server/areas/Areas.h"
#include "server/areas/Lobby.h"

namespace server {
namespace {

constexpr std::string_view OldestClientVersion = "2.8";
constexpr size_t LongestIdentity = 256;
constexpr int64_t HighestStage = 10'000;

// Save demands every one of these, so a name added here makes saves without it fail. LoginRecord
// names its fields one by one and returns a new text only once it is added there too.
constexpr std::string_view StateTexts[] = {"MyCharInfoState",
                                           "PetCurRankState",
                                           "PetCurPetCardCntState",
                                           "InvenItemCntState",
                                           "WeaponDeckState",
                                           "WeaponInvenState",
                                           "EquipDeckState",
                                           "EquipInvenState",
                                           "AngelInvenState",
                                           "SkillAutoState",
                                           "ACVValue",
                                           "ACVGetValue",
                                           "QuestState",
                                           "QuestValue",
                                           "SkinBuyState",
                                           "InvenItemGetCntState",
                                           "InvenItemUseCntState"};

// The client only ever lowers the three smallest values, so they start high.
constexpr std::pair<std::string_view, std::string_view> Statistics[] = {
    {"MaxDamage", "0"}, {"MinDamage", "9999999"}, {"MinAttackTime", "9999999"}, {"MinMaxMonsterHP", "9999999"}};

// Inserts the text or replaces the one under the same name. The last condition skips the write
// when nothing has changed, which spares work as a save sends all texts each time.
void Store(Call& call, int64_t player, std::string_view name, std::string_view text) {
    call.db.Run(R"(
        INSERT INTO saved_texts VALUES (?, ?, ?)
        ON CONFLICT DO UPDATE SET text = excluded.text WHERE text != excluded.text)",
                player, name, text);
}

// Eight digits, different for every id since the stride shares no factor with the number of codes. The stride keeps
// a mistyped code from being a neighbour's.
int64_t FriendCodeOf(int64_t player) {
    constexpr int64_t First = 10'000'000;
    constexpr int64_t Count = 90'000'000;
    constexpr int64_t Stride = 37'156'667;
    // The product is taken before the remainder. Player 1 gets 47156667, player 2 gets 84313334,
    // and for player 3 the product 111470001 wraps to 21470001, which gives 31470001.
    return First + player * Stride % Count;
}

// A chat line names its sender in brackets. A nickname that closed them could go on as if someone else were speaking.
constexpr char SenderEnd = ']';

// The brackets go first, so that they do not use up any of the characters that AsName lets a name
// have.
std::string AsNickname(std::string_view text) {
    std::string name(text);
    std::erase(name, SenderEnd);
    return AsName(name);
}

int64_t CreateAccount(Call& call, const std::string& identityHash) {
    // A name can be empty once its unfit characters are gone, hence the fallbacks. The first key
    // must be present even if empty, while the second is needed only when the first yields
    // nothing. The nickname column is not unique, so several players can be NoName.
    std::string nickname = AsNickname(call.request.Text("GoogleUserNickName"));
    if (nickname.empty()) nickname = AsNickname(call.request.Text("UserNickName"));
    if (nickname.empty()) nickname = "NoName";

    const int64_t player = Required(call.db.Number(
        "INSERT INTO players (identity_hash, nickname) VALUES (?, ?) RETURNING id", identityHash, nickname));
    // The code is computed from the id, which exists only after the insert. Until then the column
    // is null, which its UNIQUE constraint allows in any number of rows.
    call.db.Run("UPDATE players SET friend_code = ? WHERE id = ?", FriendCodeOf(player), player);
    // Without these a login before the first save would send empty statistics in place of their
    // starting values.
    for (const auto& [name, start] : Statistics) Store(call, player, name, start);
    return player;
}

// Builds the login reply, whose fields are told apart by position alone; the numbers in the margin
// count them. A field put in the middle would shift all that follow. A name that was never saved
// reads as an empty text, because looking it up in the map adds an empty entry.
Reply LoginRecord(Call& call, int32_t loginKey) {
    const Player& player = call.player;
    std::map<std::string, std::string> saved;
    for (Row& row : call.db.Rows("SELECT name, text FROM saved_texts WHERE player = ?", player.id)) {
        saved[row[0]] = std::move(row.cells[1]);
    }
    // The order of these columns is the order in which service[0] to service[3] are sent.
    const Row service = Required(call.db.First(
        "SELECT joined, presence, last_battle, battles_entered FROM player_summaries WHERE id = ?", player.id));
    const HideoutBattle clanBattle = BattleAt(HideoutKind::Clan, call.now);
    const HideoutBattle privateBattle = BattleAt(HideoutKind::Private, call.now);
    const int64_t week = WeekOf(call.now);
    constexpr std::string_view SecurityCode = "0";
    constexpr std::string_view OpenHideouts = "1,1,1,1";

    // clang-format off
    return Reply().Add({
        /*  0 */ player.nickname, player.id, SecurityCode, loginKey, saved["MyCharInfoState"],
        /*  5 */ saved["PetCurRankState"], saved["PetCurPetCardCntState"], saved["InvenItemCntState"],
        /*  8 */ PurchaseCounts(call), saved["WeaponDeckState"], saved["WeaponInvenState"], saved["EquipDeckState"],
        /* 12 */ saved["EquipInvenState"], saved["AngelInvenState"], call.exactTime, week, StartOfWeek(week + 1),
        /* 17 */ saved["ACVValue"], saved["ACVGetValue"], saved["QuestState"], saved["QuestValue"],
        /* 21 */ player.friendCode, OldestClientVersion, DayText(call.now),
        /* 24 */ saved["MaxDamage"], saved["MinDamage"], saved["MinAttackTime"], saved["MinMaxMonsterHP"],
        /* 28 */ saved["SkinBuyState"], saved["InvenItemGetCntState"], saved["InvenItemUseCntState"],
        /* 31 */ saved["SkillAutoState"], House::RaidBossAttacks(call.tables), House::RaidBossHealths(call.tables),
        /* 34 */ OpenHideouts, player.clan, player.clanName, service[0], service[1], service[2], service[3],
        /* 41 */ DateText(clanBattle.enterTime), DateText(clanBattle.endTime),
        /* 43 */ DateText(privateBattle.enterTime), DateText(privateBattle.endTime)});
    // clang-format on
}

Reply Login(Call& call) {
    // The account is found by the hash of the identity, and the identity itself is not stored.
    const std::string identityHash = Cipher::Sha256(call.request.Message("GoogleID", LongestIdentity));
    const auto known = call.db.Number("SELECT id FROM players WHERE identity_hash = ?", identityHash);
    // The session must start before the rest, since it fills call.player, which LoginRecord reads.
    // It also replaces the login key, so a client still using the former one is dismissed at its
    // next request. A banned player is dismissed here, before any goods are marked.
    const int32_t loginKey = StartSession(call, known ? *known : CreateAccount(call, identityHash));
    MarkUnsavedGoodsLost(call);
    return LoginRecord(call, loginKey);
}

Reply Save(Call& call) {
    const int64_t player = call.player.id;
    for (const std::string_view name : StateTexts) {
        const std::string& text = call.request.Text(name);
        // A text that holds a separator could not come back unchanged in the login record.
        Require(text.find(RecordEnd) == std::string::npos && text.find(FieldSeparator) == std::string::npos);
        Store(call, player, name, text);
    }
    for (const auto& statistic : Statistics) {
        call.request.Real(statistic.first);  // Refuses what the client could not read back as a number.
        // The text is stored as it was sent, not as the number parsed from it. Infinity and NaN do
        // not pass the bounds check above.
        Store(call, player, statistic.first, call.request.Text(statistic.first));
    }
    // Comes after the texts, so that a save refused for one of them does not mark its goods as
    // saved.
    MarkGoodsSaved(call);
    const int64_t stage = call.request.Integer("MaxClearStageIndex", -1, HighestStage);
    // The time moves only when the stage does, because players_by_stage puts the earlier time
    // first among equal stages. A player who reached stage 120 at time 1000 and saves it again at
    // 2000 keeps 1000. A lower stage replaces a higher one as well.
    call.db.Run("UPDATE players SET best_stage = ?1, best_stage_time = ?2 WHERE id = ?3 AND best_stage != ?1", stage,
                call.now, player);
    // Here the lowest MaxDamage is 0, so a negative value that passed the loop above is refused.
    return Reply().AddRows(
        call.db.Rows("UPDATE players SET last_seen = ?, max_attack = ? WHERE id = ? RETURNING id, account_flag",
                     call.now, ToInt(call.request.Real("MaxDamage", 0)), player));
}

Reply ChangeNickname(Call& call) {
    const std::string nickname = call.request.Name("NickName");
    // A closing bracket is refused here, whereas a new account's nickname simply loses it.
    Require(nickname.find(SenderEnd) == std::string::npos && !House::HasName(nickname));
    // The comparison ignores ASCII case, as the column does. Leaving out the player's own row lets
    // them change just the case of their name, from ann to Ann.
    Require(!call.db.First("SELECT 1 FROM players WHERE nickname = ? AND id != ?", nickname, call.player.id));
    call.db.Run("UPDATE players SET nickname = ? WHERE id = ?", nickname, call.player.id);
    return Reply().Add({call.player.id, nickname});
}

Reply DeleteAccount(Call& call) {
    // The clan must pass on or end first: it refers to its master without a delete action, so with
    // foreign keys enforced the delete below would fail for a master.
    QuitClan(call);
    call.db.Run("DELETE FROM players WHERE id = ?", call.player.id);
    call.lobby.Remove(call.player.id);
    return Reply().Add({call.player.id});
}

}  // namespace

// All but login read call.player, so the sender must have been authenticated before they run.
Operations AccountOperations() {
    return {
        {"login", Login},
        {"saveuserdata", Save},
        {"changenickname", ChangeNickname},
        {"deleteaccount", DeleteAccount},
    };
}

}  // namespace server
