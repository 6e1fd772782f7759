/*
 * Keeps the mark that a request is in flight, and builds and reads the requests that belong to no
 * single window. Request waits for the mark to clear, raises it with SentPacket and lowers it with
 * ReceivePacket before the reply is dispatched. Dispatch then calls the RES_ methods, which hand
 * what they read to the windows and refresh them last.
 */
#include "core/net/PHPServerLayer.h"

#include "core/Game.h"
#include "core/net/AES256.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/hub/LobbyWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "platform/Platform.h"

namespace {

constexpr float TimeOut = 5;

}  // namespace

void PHPServerLayer::Describe(Schema<PHPServerLayer>& schema) {
    schema.FIELD(m_LoadingPanel);
}

// Must run before the first request, which is posted to this url and sealed with this key.
void PHPServerLayer::Awake() {
    url = Main::m_Platform->serverUrl;
    tempkey = Main::m_Platform->keys.cipher;
}

void PHPServerLayer::SentPacket() {
    m_isSending = true;
    m_LoadingPanel->SetActive(true);
    Invoke(TimeOut, [this] { ReceivePacket(); });
}

void PHPServerLayer::ReceivePacket() {
    CancelTweens(GetNode());
    m_isSending = false;
    m_LoadingPanel->SetActive(false);
}

// Asks from the outside in: was anything sent, did the transfer fail, does the current key open
// the reply. Only then is the server's answer itself the cause, and its head, such as "login?0",
// is quoted.
std::string PHPServerLayer::LastFailure() const {
    if (!www) return "nothing was sent";
    if (!www->Error().empty()) return www->Error();
    const std::optional<std::string> reply = AES256::Decrypt256(www->Text(), tempkey);
    if (!reply) return "the reply cannot be read with this key";
    // Only the head: the payload may hold the login key.
    return Format("the reply \"{0}\" was not accepted", reply->substr(0, reply->find('&')));
}

Routine PHPServerLayer::REQ_Login() {
    return Request("login", [] {
        const UserData& user = *Main::m_UserData;
        return Fields{{"GoogleID", user.m_GoogleID},
                      {"GoogleUserNickName", user.m_GoogleUserNickName},
                      {"UserNickName", user.m_NickName}};
    });
}

Routine PHPServerLayer::REQ_GetMailList() {
    return Request("getmaillist", [] { return Fields{{"UserID", Main::m_UserData->m_ID}}; });
}

Routine PHPServerLayer::REQ_OtherUserInfo(std::string OtherUserIDArray, int FriendType) {
    // Copies the two arguments, because the lambda is called only when the link is free, while the
    // user's own values are read at that moment.
    return Request("otheruserinfo", [=] {
        return Fields{{"UserID", Main::m_UserData->m_ID},
                      {"OtherUserIDArray", OtherUserIDArray},
                      {"ClanIndex", Main::m_UserData->m_MyClanIndex},
                      {"FriendType", FriendType}};
    });
}

void PHPServerLayer::RES_GetMailList(std::string_view result, std::string_view payload) {
    if (!Succeeded(result)) return;
    // Cleared only after a success, so a refused request leaves the old list in place.
    Main::m_MailBoxWindow->m_MailList.clear();
    for (const Record& record : ReadRecords(payload)) {
        MailBoxData mail;
        if (!record.Read(mail.m_From, mail.m_To, mail.m_SendTime, mail.m_MailType, mail.m_TempValue, mail.m_Value,
                         mail.m_UniqueIndex, mail.m_Message)) {
            return;
        }
        Main::m_MailBoxWindow->m_MailList.push_back(std::move(mail));
    }
    Main::m_MailBoxWindow->UpdateWindow();
    Main::m_LobbyWindow->UpdateMailCnt();
}

void PHPServerLayer::RES_OtherUserInfo(std::string_view result, std::string_view payload) {
    // Compared directly and not through Succeeded, so a plain failure shows no message box.
    if (result != Result::Success) return;
    // This value stands if the reply holds no record, and then neither window is refreshed.
    int kind = FriendType::Friend;
    for (const Record& record : ReadRecords(payload)) {
        FriendData user;
        double maxAttack = 0;
        if (!record.Read(user.m_UserID, user.m_UserName, user.m_ClanLevel, user.m_ClanName,
                         user.m_AzitBattleAttackPoint, user.m_LastEnterAzitBattleUniqueIndex, user.m_AzitBattleEnterCnt,
                         user.m_ClanJoinDay, user.m_iLastConnectTime, maxAttack, user.m_FriendMessage, kind)) {
            return;
        }
        user.m_MaxATK = ToInt(maxAttack);
        if (kind == FriendType::ClanWantJoinUser) Main::m_Clan_ClanMaster_Window->AddWantJoinUserInfo(user);
        if (kind == FriendType::ClanMember) Main::m_Clan_Member_Window->AddMemberInfo(user);
    }
    // The last record says whose list this was.
    if (kind == FriendType::ClanWantJoinUser) Main::m_Clan_ClanMaster_Window->UpdateWindow();
    if (kind == FriendType::ClanMember) Main::m_Clan_Member_Window->UpdateWindow();
}
