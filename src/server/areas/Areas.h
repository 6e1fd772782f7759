#pragma once

#include <string>
#include <string_view>

#include "server/Call.h"

// The operations of each area, and the few things that one area does for another.
namespace server {

Operations AccountOperations();

Operations LobbyOperations();

Operations ChatOperations();

Operations MailOperations();
struct Mail {
    std::string_view type;  // Tells the client what the amount counts.
    int64_t amount = 0;
    std::string sender;
    int64_t rank = 0;
};
void SendMail(Call& call, int64_t player, const Mail& mail);

Operations ClanOperations();
// Each refuses unless the request's "ClanIndex" is the sender's own clan. The second wants its master and token too.
void RequireMember(const Call& call, int otherwise = Result::Refused);
void RequireMaster(const Call& call);

Operations MemberOperations();
void JoinClan(Call& call, int64_t player, int64_t clan);
// A master's clan passes to its longest-standing member, or ends when there is none.
void QuitClan(Call& call);

Operations HideoutOperations();
// Hands over the hideouts whose battles have ended, and pays the winners.
void SettleHideouts(Call& call);

Operations LadderOperations();

Operations RankingOperations();
// Pays and closes the rankings of a day that has ended.
void SettleRankings(Call& call);

Operations ShopOperations();
// How often the player has bought each row of the shop table, with commas between the counts.
std::string PurchaseCounts(const Call& call);

// For a save and for a login. An order is granted again until a save has held its goods.
void MarkGoodsSaved(Call& call);
void MarkUnsavedGoodsLost(Call& call);

}  // namespace server
