#include "core/options/OptionWindow.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "tours/Tour.h"

namespace {

// As many of a wide character as an input takes.
std::string Widest(int count) {
    return EncodeUtf8(std::u32string(count, U'鬱'));
}

std::string Players(int list) {
    const std::string names[] = {"Mira", "달빛검사", Widest(12), "ほたる", "Capitán Farol", "Oswin"};
    std::string reply = "otheruserinfo?1&";
    for (int i = 0; i < std::ssize(names); ++i) {
        reply += Format("{0}`{1}`3``{2}`0`{3}`2027-01-1{3}`{4}`{5}``{6}&", 100 + i, names[i], 310 * i, i,
                        ToInt(Main::m_ServerTime) - 2500 * i * i, 4210 + 91700 * i, list);
    }
    return reply;
}

}  // namespace

TOUR(Chat) {
    Main::m_ChatWindow->OpenWindow();
    Look("chat-quiet");
    const std::string lines[] = {"[Mira] Who's up for the raid boss?", "[달빛검사] 안녕하세요! 클랜원 모집합니다",
                                 Format("[{0}] {1}", Widest(12), Widest(60)),
                                 "[Oswin] Finally cleared the Cinder Forge, thanks to everyone who helped",
                                 "[ほたる] おめでとう！"};
    for (int i = 0; i < 12; ++i) {
        Reply(Format("getnormalchat?1&7`1`{0}{1}&", ErrorList::GetErrorText(Text::WorldChat), lines[i % 5]));
    }
    Do("type NormalChatting_Window.m_ChatInput Count me in");
    Look("chat");
    User().m_MyClanIndex = 1;
    Tap("ChatWindow.ClickClanChat");
    Reply(Format("getclanchat?1&1`1`{0}{1}&", ErrorList::GetErrorText(Text::ClanChat), lines[0]));
    Look("chat-clan");
}

TOUR(Clan) {
    Main::m_ClanWindow->OpenWindow();
    Look("clan-none");
    Tap("ClanWindow.ClickClanList");
    Look("clan-list-empty");
    Reply(Format(
        "getclanlist?1&1`Night Moths`2026-11-02`12`0`15`{0}`Mira`0&2`달빛 원정대`2026-12-24`4`0`9`{1}`달빛검사`-1&"
        "3`{2}`2027-01-03`2`0`3`{1}`{2}`3&4`Faroleros`2027-01-19`1`0`1`{0}`Capitán Farol`-1&",
        ToInt(Main::m_ServerTime), ToInt(Main::m_ServerTime) - 40000, Widest(12)));
    Look("clan-list");

    User().SetJewel(10000);
    Do("tap ClanWindow.ClickMyClanInfo\ntap Clan_MyClanInfo_Window.ClickCreateClanBtn");
    Do("type Clan_CreateClan_Window.m_ClanNameInput Night Moths");
    Look("clan-create");
    Tap("Clan_CreateClan_Window.ClickCreateClanBtn");
    TakeNotice();
    Step(1);
    Tap("ClanWindow.CloseWindow");
    Main::m_ClanWindow->OpenWindow();
    Look("clan-new");
    Reply(Format("myclaninfo?1&1`Night Moths`{0}`2027-01-03`3`262000`7`{1}`Mira`0`0`1`{2}&",
                 User().m_MyClanData.m_ClanSecurityCode, User().m_ID, Widest(100)));
    Look("clan-info");
    Tap("Clan_MyClanInfo_Window.ClickEditClanNotice");
    Do("type ChangeClanNoticeWindow.m_Input We defend the oasis at ten past eight. Bring your best gear!");
    Look("clan-notice");

    Do("tap ChangeClanNoticeWindow.CloseWindow\ntap ClanWindow.ClickClanMember\nstep 1");
    Reply(Players(FriendType::ClanMember));
    Look("clan-members");
    Tap("ClanWindow.ClickClanMaster");
    Look("clan-requests-none");
    Reply(Players(FriendType::ClanWantJoinUser));
    Look("clan-requests");
}

TOUR(Mail) {
    Main::m_MailBoxWindow->OpenWindow();
    Look("mail-empty");
    std::string reply = "getmaillist?1&";
    for (const char* type : {"TimeAttackReward", "InfinityReward", "RecomFriend", "EventReward", "Service",
                             "StageRankingReward", "AzitReward", "PrivateAzitReward", "Mail"}) {
        const char* sender = std::string_view(type) == "StageRankingReward" ? "12" : "Night Moths";
        reply += Format("{0}`1`2027-01-21 12:00:00`{1}`3`300`1`&", sender, type);
    }
    Reply(reply);
    Look("mail");
    Tap("MailBoxWindow.CloseWindow");

    Main::m_OptionWindow->OpenWindow();
    Tap("OptionWindow.ClickRecom");
    Look("friend-code");
    Do("key back\ntap OptionWindow.ClickEmailBtn");
    Do("type SendMessageWindow.m_MessageInputLabel I love the town at dusk. Could the raid doors show their boss?");
    Look("contact");
}
