#include <random>

#include "app/StandInSheets.h"
#include "core/net/AES256.h"
#include "core/net/PHPServerLayer.h"
#include "core/net/Request.h"
#include "lobby/azit/AzitInfoWindow.h"
#include "lobby/azit/AzitMapWindow.h"
#include "lobby/chat/ChatTab.h"
#include "lobby/chat/ChatWindow.h"
#include "lobby/clan/ChangeClanNoticeWindow.h"
#include "lobby/clan/ClanRules.h"
#include "lobby/clan/ClanWindow.h"
#include "lobby/clan/Clan_ClanList_Window.h"
#include "lobby/clan/Clan_ClanMaster_Window.h"
#include "lobby/clan/Clan_Member_Window.h"
#include "lobby/clan/Clan_MyClanInfo_Window.h"
#include "lobby/field/LobbyCharManager.h"
#include "lobby/hub/MainMenuWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "modes/ranked/DungeonRankingWindow.h"
#include "modes/ranked/LadderWindow.h"
#include "modes/ranked/StageRankingWindow.h"
#include "modes/shop/ShopManager.h"
#include "modes/shop/ShopWindow.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

// Every reply handler is handed mutations of the stand-in server's real replies: cut short at each field and at random
// points, with records repeated thousands of times, with numbers made huge, negative or no numbers at all, and with the
// marks that end fields, records and lists, or that colour text, put into them.
class MutatedReplies : public GameTest {
protected:
    static PHPServerLayer& Link() { return *Main::m_PHPServerLayer; }

    // Lets the game send a request, and gives the server's reply as it comes, before its handler has seen it.
    std::string Capture(std::string_view operation, const std::function<void()>& send) {
        StepUntil([] { return !Link().isSending(); });
        send();
        std::string reply;
        StepUntil([&] {
            if (Link().isSending()) {
                Main::m_Platform->http.WaitForOpenRequests();
                Main::m_Platform->http.Poll();
                reply = AES256::Decrypt256(Link().www->Text(), Link().tempkey).value_or("");
            }
            return reply.starts_with(std::string(operation) + '?');
        });
        m_Driver->RunFrame();
        return reply;
    }

    std::string Send(std::string_view operation, Fields fields) {
        fields.emplace(fields.begin(), "UserID", User().m_ID);
        return Capture(operation, Request(std::string(operation), [fields] { return fields; }));
    }

    std::string Capture(std::string_view operation, Routine request) {
        return Capture(operation, [&] { Link().StartRoutine(std::move(request)); });
    }

    // A real reply of every operation, from an account that has a clan, mail, chat lines and ladder fights behind it.
    std::map<std::string, std::string> RealReplies() {
        std::map<std::string, std::string> replies;
        const auto keep = [&](std::string_view operation, std::string reply) {
            replies[std::string(operation)] = reply;
        };
        const auto send = [&](std::string_view operation, Fields fields = {}) {
            keep(operation, Send(operation, fields));
        };
        const auto capture = [&](std::string_view operation, Routine request) {
            keep(operation, Capture(operation, std::move(request)));
        };
        auto& clan = *Main::m_Clan_MyClanInfo_Window;
        auto& master = *Main::m_Clan_ClanMaster_Window;
        const std::string me = User().m_ID;

        User().SetJewel(100'000);
        send("changenickname", {{"NickName", "Fuzzer"}});
        send("createclan", {{"ClanName", "Moths"}});
        capture("myclaninfo", clan.REQ_myclaninfo());
        capture("getclanreward", clan.REQ_getclanreward());
        capture("getclanlist", Main::m_Clan_ClanList_Window->REQ_getclanlist());
        capture("searchclanlist", Main::m_Clan_ClanList_Window->REQ_searchclanlist("Mo"));
        capture("addwantclanmember", Main::m_Clan_ClanList_Window->REQ_addwantclanmember(User().m_MyClanIndex));
        capture("otheruserinfo", Link().REQ_OtherUserInfo(me, FriendType::ClanMember));
        capture("addclanmember", master.REQ_addclanmember(me));
        capture("removewantclanmember", master.REQ_removewantclanmember(me));
        capture("removewantclanmemberall", master.REQ_removewantclanmemberall());
        capture("removeclanmember", Main::m_Clan_Member_Window->REQ_removeclanmember(me));
        capture("changeclannotice", Main::m_ChangeClanNoticeWindow->REQ_changeclannotice("Fly & shine, [FF0000]red`"));
        capture("addnormalchat", Main::m_NormalChatting_Window->REQ_addnormalchat("hello & `bye`, all|"));
        capture("addclanchat", Main::m_ClanChatting_Window->REQ_addclanchat("[00FF00]moths"));
        send("getnormalchat", {{"LastMessageTime", "0"}, {"Channel", "0"}});
        send("getclanchat", {{"LastMessageTime", "0"}, {"Channel", "0"}, {"ClanIndex", User().m_MyClanIndex}});
        capture("getmaillist", Link().REQ_GetMailList());
        const auto mail = Split(Split(replies["getmaillist"], '&').at(1), '`');
        capture("getmailboxreward", Main::m_MailBoxWindow->REQ_GetMailBoxReward(std::string(mail.at(6))));
        send("sendmessage", {{"Message", "Hello, operators"}});
        send("recomfriend", {{"RecomCode", "12345678"}});
        capture("reportmypos", Main::m_LobbyCharManager->REQ_reportmypos(3, 4));
        User().m_MaxClearStageIndex = 3;
        capture("saveuserdata", User().REQ_saveuserdata());
        send("getstageranking");
        User().m_PvPSpawnIndex = {0, 1, 2, 3};
        for (const char* operation : {"winpvp", "wintournament2", "wintournament3", "wintournament4"}) {
            send(operation, {{"PvPData", User().CreateMyPvPDataString()}, {"SlotIndex", "25"}, {"League", "0"}});
        }
        send("endinfinitydungeon", {{"ClearTime", "95.5"}, {"League", "0"}});
        send("endinfinitydungeon2", {{"Point", "123456"}, {"League", "0"}});
        for (const char* operation : {"pvpranking", "tournament2ranking", "tournament3ranking", "tournament4ranking",
                                      "infinitydungeonranking", "infinitydungeon2ranking"}) {
            send(operation, {{"League", "0"}});
        }
        capture("getazittableinfo", Main::m_AzitMapWindow->REQ_getazittableinfo());
        capture("getazitinfo", Main::m_AzitInfoWindow->REQ_getazitinfo(0));
        capture("regazitattack", Main::m_AzitInfoWindow->REQ_regazitattack(0, User().m_MyClanIndex));
        capture("startazit", Main::m_AzitInfoWindow->REQ_startazit(0, User().m_MyClanIndex));
        capture("reportazit", Main::m_AzitInfoWindow->REQ_reportazit());
        capture("getprivateazittableinfo", Main::m_PrivateAzitMapWindow->REQ_getprivateazittableinfo());
        capture("getprivateazitinfo", Main::m_PrivateAzitInfoWindow->REQ_getprivateazitinfo(0));
        capture("regprivateazitattack", Main::m_PrivateAzitInfoWindow->REQ_regprivateazitattack(0));
        capture("startprivateazit", Main::m_PrivateAzitInfoWindow->REQ_startprivateazit(0));
        capture("reportprivateazit", Main::m_PrivateAzitInfoWindow->REQ_reportprivateazit());
        keep("buymoneyitem", Capture("buymoneyitem", [] {
                 Main::m_ShopManager->ClickConfirmBtn(
                     Tables().m_SHT.FindIf([](const ShopTable& offer) { return offer.googlecode == "jpcd_1000"; }));
                 dynamic_cast<StandInSheets&>(*Main::m_Platform->presenter).ClickConfirm();
             }));
        capture("leaveclan", clan.REQ_leaveclan());
        capture("login", Link().REQ_Login());
        // What the server sends in place of a reply, and the deletion, which would end the game, are made up.
        keep("deleteaccount", "deleteaccount?1&" + me + "&");
        keep("error", "error?0&The server is busy.&");
        keep("banuser", "banuser?1&3 days");
        keep("hackbantime", "hackbantime?1&");
        keep("keyerror", "keyerror?1&");
        return replies;
    }

    // Opens the window that shows what the operation's reply brings, if there is one that opens by itself.
    static void OpenWindowOf(std::string_view operation) {
        const auto has = [&](std::string_view part) { return operation.find(part) != std::string_view::npos; };
        if (has("mail")) return Main::m_MailBoxWindow->OpenWindow();
        if (has("normalchat")) return Main::m_ChatWindow->OpenWindow();
        if (has("clan") || operation == "otheruserinfo") return Main::m_ClanWindow->OpenWindow();
        if (has("privateazit")) return Main::m_PrivateAzitMapWindow->OpenWindow();
        if (has("azit")) return Main::m_AzitMapWindow->OpenWindow();
        if (has("pvp")) return Main::m_PvPWindow->OpenWindow();
        if (has("tournament2")) return Main::m_Tournament2Window->OpenWindow();
        if (has("tournament3")) return Main::m_Tournament3Window->OpenWindow();
        if (has("tournament4")) return Main::m_Tournament4Window->OpenWindow();
        if (has("infinitydungeon2")) return Main::m_InfinityDungeon2RankingWindow->OpenWindow(true);
        if (has("infinitydungeon")) return Main::m_InfinityDungeonRankingWindow->OpenWindow(true);
        if (has("stageranking")) return Main::m_StageRankingWindow->OpenWindow();
        if (has("buymoneyitem")) return Main::m_ShopWindow->OpenWindow();
    }

    // The player's record, as it would be saved.
    static std::vector<std::string> SavedLists() {
        UserData& user = User();
        return {user.CreateCharInfoString(),
                user.CreatePetCurRankState(),
                user.CreatePetCurPetCardCntState(),
                user.CreateInvenItemCntState(),
                user.CreateInvenItemGetCntState(),
                user.CreateInvenItemUseCntState(),
                user.CreateACVValueState(),
                user.CreateACVGetValueState(),
                user.CreateQuestState(),
                user.CreateQuestValue(),
                user.CreateSkinBuyState(),
                user.CreateWeaponDeckState(),
                user.CreateEquipDeckState(),
                user.CreateWeaponInvenState(),
                user.CreateEquipInvenState(),
                user.CreateAngelInvenState(),
                user.CreateAutoSkillState(),
                user.CreateMyPvPDataString(),
                user.CreateMyLobbyCharStatDataString()};
    }

    // Empty when the record reads back as it was written.
    static std::string RereadRecord() {
        UserData& user = User();
        const std::vector<std::string> written = SavedLists();
        const bool isRead = user.LoadMyCharInfoState(written[0]) && user.LoadPetCurRankState(written[1]) &&
                            user.LoadPetCurPetCardCntState(written[2]) && user.LoadInvenItemCntState(written[3]) &&
                            user.LoadInvenItemGetCntState(written[4]) && user.LoadInvenItemUseCntState(written[5]) &&
                            user.LoadACVValueState(written[6]) && user.LoadACVGetValueState(written[7]) &&
                            user.LoadQuestState(written[8]) && user.LoadQuestValue(written[9]) &&
                            user.LoadSkinBuyState(written[10]) && user.LoadWeaponDeckState(written[11]) &&
                            user.LoadEquipDeckState(written[12]) && user.LoadWeaponInvenState(written[13]) &&
                            user.LoadEquipInvenState(written[14]) && user.LoadAngelInvenState(written[15]) &&
                            user.LoadAutoSkillState(written[16]);
        if (!isRead) return "the record cannot be read";
        const std::vector<std::string> reread = SavedLists();
        for (size_t i = 0; i < written.size(); ++i) {
            if (reread[i] != written[i]) {
                return Format("list {0} reads back as \"{1}\" from \"{2}\"", i, reread[i], written[i]);
            }
        }
        return "";
    }

    // Empty when nothing that is counted has gone below zero.
    static std::string NegativeBalance() {
        const UserData& user = User();
        for (const int64_t balance :
             {user.m_Point, user.m_HaveJewel, user.m_RunePoint, user.m_WeaponPoint, user.m_AngelPoint}) {
            if (balance < 0) return Format("a balance of {0}", balance);
        }
        if (user.m_CurBP < 0) return "negative battle points";
        for (const ItemTable& item : Tables().m_ITM) {
            if (item.m_CurCnt < 0) return Format("{0} of item {1}", item.m_CurCnt, item.index);
        }
        return "";
    }

    // The back key, pressed as often as a player would, closes whatever is open until the game asks to quit, or ends
    // the game from a box that offers nothing else.
    bool CanBeLeft() {
        const std::string askQuit = ErrorList::GetErrorText(Text::AskQuit);
        for (int press = 0; press < 12; ++press) {
            const std::string shown = Main::m_MessageBoxManager->isShow ? TextOf("MessageBoxManager.m_Exp") : "";
            Do("key back");
            // A ban, or a login on another device (as a reply that spoils the login key brings about), ends the game
            // at its box, whichever key answers it.
            if (Scene::Current().IsQuitting()) {
                return shown.starts_with("ban user") || shown == "hack detected" || shown == "중복로그인";
            }
            if (Main::m_MessageBoxManager->isShow && TextOf("MessageBoxManager.m_Exp") == askQuit) {
                Main::m_MessageBoxManager->ClickNo();
                return true;
            }
        }
        return false;
    }
};

// The marks that a reply's text may not hold unchanged, and values that no field expects.
const std::vector<std::string> Oddities = {"&", "`", "|", ",", "?", "[FF0000]", "[-]", "{0}", "%s%n", "\n", "\xff\xfe"};
const std::vector<std::string> OddNumbers = {"99999999999999999999",
                                             "2147483648",
                                             "-2147483649",
                                             "-1",
                                             "-99999",
                                             "1e309",
                                             "-1e309",
                                             "nan",
                                             "inf",
                                             "0x10",
                                             "",
                                             "1.5",
                                             "abc",
                                             "0"};

// The mutations of a reply, drawn by a generator of the test's own, so that the game's draws do not move them.
std::vector<std::string> Mutations(const std::string& reply, std::mt19937& random) {
    const auto below = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    std::vector<std::string> mutations;
    const size_t headEnd = reply.find('&');
    const std::string head = reply.substr(0, headEnd);
    const std::string payload = headEnd == std::string::npos ? "" : reply.substr(headEnd + 1);
    std::vector<std::string> records;
    for (const auto piece : Split(payload, '&')) records.emplace_back(piece);
    if (!records.empty()) records.pop_back();
    const std::string operation = head.substr(0, head.find('?'));

    // Cut at the end of every field of the first two records and at every record's end, before the mark and after
    // it, and at random points, which are mostly inside the lists of values.
    const size_t secondEnd =
        records.size() > 2 ? headEnd + records[0].size() + records[1].size() + 2 : std::string::npos;
    for (size_t at = 0; at < reply.size(); ++at) {
        const bool isFieldEnd = (reply[at] == '`' || reply[at] == '?') && at < secondEnd;
        if (!isFieldEnd && reply[at] != '&') continue;
        mutations.push_back(reply.substr(0, at));
        mutations.push_back(reply.substr(0, at + 1));
    }
    for (int cut = 0; cut < 6; ++cut) mutations.push_back(reply.substr(0, below(reply.size() + 1)));

    // Other results, with the same records.
    for (const char* result : {"1", "0", "-1", "3", "12", "99999999999", "x"}) {
        mutations.push_back(operation + '?' + result + '&' + payload);
    }

    // Records repeated, and a record that goes on and on.
    const std::string one = records.empty() ? operation : records.front();
    std::string many;
    for (int i = 0; i < 3000; ++i) many += one + '&';
    for (const std::string result : {"1", "3"}) {
        mutations.push_back(operation + '?' + result + '&' + one + '&' + one + '&');
        mutations.push_back(operation + '?' + result + '&' + many);
        mutations.push_back(operation + '?' + result + '&' + payload + payload);
    }
    mutations.push_back(head + '&' + std::string(1 << 20, '9') + '&');
    mutations.push_back(head + '&' + one + std::string(100'000, '`') + '&');

    // Each field of the first record in turn made an odd number, and the first value of each of its lists negative.
    if (!records.empty()) {
        const std::vector<std::string_view> fields = Split(records.front(), '`');
        for (size_t field = 0; field < fields.size(); ++field) {
            for (const bool isList : {false, true}) {
                const size_t comma = fields[field].find(',');
                if (isList && comma == std::string_view::npos) continue;
                std::string record;
                for (size_t other = 0; other < fields.size(); ++other) {
                    if (other > 0) record += '`';
                    if (other != field) {
                        record += fields[other];
                    } else {
                        record += isList ? "-1" + std::string(fields[other].substr(comma))
                                         : OddNumbers[below(OddNumbers.size())];
                    }
                }
                mutations.push_back(head + '&' + record + '&' + payload.substr(records.front().size() + 1));
            }
        }
    }

    // Numbers and texts replaced, one piece or a few at a time.
    std::vector<std::pair<size_t, size_t>> pieces;  // Where each piece between marks starts, and its length.
    for (size_t start = headEnd == std::string::npos ? reply.size() : headEnd + 1; start < reply.size();) {
        const size_t end = std::min(reply.find_first_of("&`,|", start), reply.size());
        pieces.emplace_back(start, end - start);
        start = end + 1;
    }
    for (int round = 0; round < 16 && !pieces.empty(); ++round) {
        std::string mutated = reply;
        const size_t changes = 1 + below(3);
        std::vector<std::pair<size_t, size_t>> chosen;
        for (size_t i = 0; i < changes; ++i) chosen.push_back(pieces[below(pieces.size())]);
        std::ranges::sort(chosen, std::greater{});
        for (const auto& [start, length] : chosen) {
            const std::string& value =
                round % 2 == 0 ? OddNumbers[below(OddNumbers.size())] : Oddities[below(Oddities.size())];
            const size_t at = start + (round % 4 == 1 ? below(length + 1) : 0);
            mutated.replace(at, round % 4 == 1 ? 0 : length, value);
        }
        mutations.push_back(std::move(mutated));
    }
    return mutations;
}

TEST_F(MutatedReplies, NoReplyBreaksTheGame) {
    const std::map<std::string, std::string> replies = RealReplies();
    const std::vector<std::string_view> routed = PHPServerLayer::RoutedOperations();
    for (const std::string_view operation : routed) {
        ASSERT_TRUE(replies.contains(std::string(operation))) << operation;
        EXPECT_THAT(replies.at(std::string(operation)), testing::StartsWith(std::string(operation) + '?'));
    }
    std::string login = replies.at("login");
    while (TakeNotice()) {
    }
    Main::m_MainMenuWindow->HideAllWindow();
    std::mt19937 random(7);

    // Empty when the game has come through the reply whole.
    const auto take = [&](std::string_view operation, const std::string& mutation) -> std::string {
        const auto startAgain = [&] {
            Kill();
            Launch();
            login = Capture("login", Link().REQ_Login());
        };
        OpenWindowOf(operation);
        Reply(mutation);
        m_Driver->RunFrame();
        if (Scene::Current().IsQuitting()) {
            startAgain();
            // Only a deletion that the server confirmed ends the game.
            return operation == "deleteaccount" ? "" : "the game ended";
        }
        // The balances are seen before the record is read back, which would bring them up to nothing.
        if (std::string failure = NegativeBalance(); !failure.empty()) return failure;
        if (std::string failure = RereadRecord(); !failure.empty()) return failure;
        // A login gives the key that later requests need, so each ends with the real one; and a login that asks for a
        // newer version holds the game at the update question on purpose.
        if (operation == "login") {
            Reply(login);
            Main::m_MustUpdate = false;
        }
        const bool isLeft = CanBeLeft();
        if (Scene::Current().IsQuitting()) startAgain();
        return isLeft ? "" : "the screen cannot be left";
    };

    std::vector<std::pair<std::string_view, std::string>> again;
    for (const std::string_view operation : routed) {
        std::vector<std::string> mutations = Mutations(replies.at(std::string(operation)), random);
        // A deletion that is taken as confirmed ends the game, and starting it again is slow.
        if (operation == "deleteaccount") mutations.resize(16);
        for (std::string& mutation : mutations) {
            ASSERT_EQ(take(operation, mutation), "") << mutation.substr(0, 200);
            if (operation != "deleteaccount" && mutation.size() < 5000 && random() % 10 == 0) {
                again.emplace_back(operation, std::move(mutation));
            }
        }
        Main::m_MainMenuWindow->HideAllWindow();
    }
    // A tenth of them once more, in no order, so that what one reply leaves behind meets the others.
    std::ranges::shuffle(again, random);
    for (const auto& [operation, mutation] : again) ASSERT_EQ(take(operation, mutation), "") << mutation.substr(0, 200);

    // The record that went through all that still reaches the server whole. The play time and what counts it move on,
    // and the snapshots carry the nickname that the server holds.
    const auto saved = [] {
        std::vector<std::string> lists = SavedLists();
        lists.resize(lists.size() - 2);
        lists.erase(lists.begin() + 6);
        lists.erase(lists.begin());
        const UserData& user = User();
        lists.push_back(Format("{0} {1} {2} {3} {4}", user.m_Point, user.m_HaveJewel, user.m_RunePoint,
                               user.m_WeaponPoint, user.m_AngelPoint));
        return lists;
    };
    const std::vector<std::string> record = saved();
    StepUntil([] { return !Link().isSending(); });
    Restart();
    EXPECT_EQ(saved(), record);
}

TEST_F(MutatedReplies, ARepeatedRecordCountsOnceAndNoReplyLeavesADebt) {
    User().SetJewel(ClanCreatePrice + 10);
    Reply("createclan?1&5&5&");
    EXPECT_EQ(User().m_HaveJewel, 10);
    Reply("endinfinitydungeon?1&x`3`90&x`3`90&");
    EXPECT_EQ(Held(Item::NormalLeagueTimeAttackBox), 120);

    Reply("getmaillist?1&a`b`c`EventReward`0`-50`11`hi&a`b`c`AzitReward`0`-3`12`hi&");
    Reply("getmailboxreward?1&x`11,12&");
    const int jewels =
        Tables().m_SHT.FindIf([](const ShopTable& offer) { return offer.googlecode == "jpcd_1000"; })->index;
    Reply(Format("buymoneyitem?1&x`-500`jpcd_1000`{0}&", jewels));
    EXPECT_EQ(User().m_HaveJewel, 10);
    EXPECT_EQ(Held(Item::AzitBox), 0);
    // A reply cut off before the end of its record grants nothing of it.
    Reply("getmaillist?1&a`b`c`EventReward`0`50`13`hi&");
    Reply("getmailboxreward?1&x`13");
    EXPECT_EQ(User().m_HaveJewel, 10);

    // A login whose record says the player owes gold, jewels and boxes.
    const std::string real = Capture("login", Link().REQ_Login());
    std::vector<std::string> fields;
    for (const auto field : Split(real, '`')) fields.emplace_back(field);
    fields.at(4) = "-5,-7" + fields[4].substr(fields[4].find(',', fields[4].find(',') + 1));
    fields.at(7) = "-3" + fields[7].substr(fields[7].find(','));
    std::string login;
    for (const std::string& field : fields) login += (login.empty() ? "" : "`") + field;
    Reply(login);
    EXPECT_EQ(User().m_Point, 0);
    EXPECT_EQ(User().m_HaveJewel, 0);
    EXPECT_EQ(Held(0), 0);
}

}  // namespace
