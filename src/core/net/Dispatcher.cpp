/*
 * Decides which object handles a reply from the server. ParseDownloadData decrypts the reply and
 * hands the text to Dispatch, which cuts it into operation, result and payload and looks the
 * operation up in a fixed table. The handler found there runs before Dispatch returns, and reads
 * the payload itself. A text without a well-formed head or with an unlisted operation reaches no
 * handler.
 */
#include "core/net/PHPServerLayer.h"

#include "core/Game.h"
#include "core/net/AES256.h"
#include "core/options/CreateNickNameWindow.h"
#include "core/record/UserData.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_CreateClan_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "modes/shop/ShopManager.h"

namespace {

using Handler = void (*)(std::string_view result, std::string_view payload);

// The lambda captures nothing, so it converts to the plain function pointer Handler. Main::owner
// is read when a reply arrives, not when the table is built, so the table can exist before the
// windows do; the owner must be set by the time its reply comes.
#define TO(owner, handler) \
    [](std::string_view result, std::string_view payload) { Main::owner->handler(result, payload); }

// Only adds a message of type ExitApp and returns, so the code after Dispatch still runs.
void EndApplication(std::string text) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, std::move(text));
}

// A reply goes to the registry's member, whichever object asked.
const std::map<std::string_view, Handler> Routes = {
    // Core
    {"login", TO(m_PHPServerLayer, RES_Login)},
    {"getmaillist", TO(m_PHPServerLayer, RES_GetMailList)},
    {"otheruserinfo", TO(m_PHPServerLayer, RES_OtherUserInfo)},
    {"saveuserdata", TO(m_UserData, RES_saveuserdata)},
    {"deleteaccount", TO(m_UserData, RES_deleteaccount)},
    {"changenickname", TO(m_CreateNickNameWindow, RES_changenickname)},

    // Lobby
    {"reportmypos", TO(m_LobbyCharManager, RES_reportmypos)},
    {"addnormalchat", TO(m_NormalChatting_Window, RES_addnormalchat)},
    {"getnormalchat", TO(m_NormalChatting_Window, RES_getnormalchat)},
    {"addclanchat", TO(m_ClanChatting_Window, RES_addclanchat)},
    {"getclanchat", TO(m_ClanChatting_Window, RES_getclanchat)},
    {"sendmessage", TO(m_SendMessageWindow, RES_sendmessage)},
    {"recomfriend", TO(m_FriendCodeWindow, RES_recomfriend)},
    {"getmailboxreward", TO(m_MailBoxWindow, RES_GetMailBoxReward)},
    {"getclanlist", TO(m_Clan_ClanList_Window, RES_getclanlist)},
    {"searchclanlist", TO(m_Clan_ClanList_Window, RES_searchclanlist)},
    {"addwantclanmember", TO(m_Clan_ClanList_Window, RES_addwantclanmember)},
    {"createclan", TO(m_Clan_CreateClan_Window, RES_createclan)},
    {"myclaninfo", TO(m_Clan_MyClanInfo_Window, RES_myclaninfo)},
    {"leaveclan", TO(m_Clan_MyClanInfo_Window, RES_leaveclan)},
    {"getclanreward", TO(m_Clan_MyClanInfo_Window, RES_getclanreward)},
    {"addclanmember", TO(m_Clan_ClanMaster_Window, RES_addclanmember)},
    {"removewantclanmember", TO(m_Clan_ClanMaster_Window, RES_removewantclanmember)},
    {"removewantclanmemberall", TO(m_Clan_ClanMaster_Window, RES_removewantclanmemberall)},
    {"removeclanmember", TO(m_Clan_Member_Window, RES_removeclanmember)},
    {"changeclannotice", TO(m_ChangeClanNoticeWindow, RES_changeclannotice)},
    {"getazittableinfo", TO(m_AzitMapWindow, RES_getazittableinfo)},
    {"getazitinfo", TO(m_AzitInfoWindow, RES_getazitinfo)},
    {"regazitattack", TO(m_AzitInfoWindow, RES_regazitattack)},
    {"startazit", TO(m_AzitInfoWindow, RES_startazit)},
    {"reportazit", TO(m_AzitInfoWindow, RES_reportazit)},
    {"getprivateazittableinfo", TO(m_PrivateAzitMapWindow, RES_getprivateazittableinfo)},
    {"getprivateazitinfo", TO(m_PrivateAzitInfoWindow, RES_getprivateazitinfo)},
    {"regprivateazitattack", TO(m_PrivateAzitInfoWindow, RES_regprivateazitattack)},
    {"startprivateazit", TO(m_PrivateAzitInfoWindow, RES_startprivateazit)},
    {"reportprivateazit", TO(m_PrivateAzitInfoWindow, RES_reportprivateazit)},

    // Modes
    {"buymoneyitem", TO(m_ShopManager, RES_BuyMoneyItem)},
    {"getstageranking", TO(m_StageRankingWindow, RES_getstageranking)},
    {"infinitydungeonranking", TO(m_InfinityDungeonRankingWindow, RES_infinitydungeonranking)},
    {"endinfinitydungeon", TO(m_InfinityDungeonRankingWindow, RES_EndInfinityDungeon)},
    {"infinitydungeon2ranking", TO(m_InfinityDungeon2RankingWindow, RES_infinitydungeon2ranking)},
    {"endinfinitydungeon2", TO(m_InfinityDungeon2RankingWindow, RES_EndInfinityDungeon2)},
    {"pvpranking", TO(m_PvPWindow, RES_pvpranking)},
    {"winpvp", TO(m_PvPWindow, RES_winpvp)},
    {"tournament2ranking", TO(m_Tournament2Window, RES_tournament2ranking)},
    {"wintournament2", TO(m_Tournament2Window, RES_wintournament2)},
    {"tournament3ranking", TO(m_Tournament3Window, RES_tournament3ranking)},
    {"wintournament3", TO(m_Tournament3Window, RES_wintournament3)},
    {"tournament4ranking", TO(m_Tournament4Window, RES_tournament4ranking)},
    {"wintournament4", TO(m_Tournament4Window, RES_wintournament4)},

    // The server may send these in place of any reply. They are never translated.
    {"error", [](auto, auto payload) { ShowNotice(std::string(payload)); }},
    {"banuser", [](auto, auto payload) { EndApplication("ban user  ." + std::string(payload)); }},
    {"hackbantime", [](auto, auto) { EndApplication("hack detected"); }},
    {"keyerror", [](auto, auto) { EndApplication("중복로그인"); }},
};

}  // namespace

// The decrypted string lives only as long as this call, and the handlers receive views into it. A
// handler that needs a part of it later, in a routine for instance, must copy that part.
void PHPServerLayer::ParseDownloadData(std::string_view reply) {
    if (const std::optional<std::string> text = AES256::Decrypt256(reply, tempkey)) Dispatch(*text);
}

// "getclanlist?1&a`b&" is cut at index 13 into the head "getclanlist?1" and the payload "a`b&".
// Only the first '&' counts here; later ones belong to the payload's records.
void PHPServerLayer::Dispatch(std::string_view text) {
    const size_t headEnd = text.find('&');
    // With no '&' in the text this splits all of it, and the check below rejects it. The same
    // check drops a head with no '?' or with more than one.
    const std::vector<std::string_view> head = Split(text.substr(0, headEnd), '?');
    if (headEnd == std::string_view::npos || head.size() != 2) return;

    // The match is exact, case included. A new operation needs its entry in Routes, or its reply
    // ends here with a line in the log.
    const auto route = Routes.find(head[0]);
    if (route == Routes.end()) return Log::Info("No handler for the reply {0}", head[0]);
    // The result goes on untested, so refusals reach the handler too and each handler must check
    // the code itself. The payload may be empty: in "login?0&" the '&' is the last character, and
    // substr from the text's end gives an empty view.
    route->second(head[1], text.substr(headEnd + 1));
}

// The names come in the map's sorted order and include the server's notices, such as "error" and
// "keyerror". The views point at string literals, so they outlast the vector.
std::vector<std::string_view> PHPServerLayer::RoutedOperations() {
    std::vector<std::string_view> operations;
    for (const auto& [operation, handler] : Routes) operations.push_back(operation);
    return operations;
}
