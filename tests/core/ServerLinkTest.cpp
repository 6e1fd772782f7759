/*
 * Checks the game's talk with its server: the encrypted request, the queue for the single line,
 * the time limit, the routing of replies, saves and logins. The first fixture starts each test at
 * the title and can send one request to a server that holds back its reply, while Step moves the
 * game's time on. The second runs a server of its own, which has to be up before the game is
 * launched, and stops and restarts it during play. Tests that change how the game starts set the
 * options and kill the running game before they start it again.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "core/net/AES256.h"
#include "core/net/PHPServerLayer.h"
#include "core/record/StateText.h"
#include "lobby/mail/MailBoxWindow.h"
#include "platform/KeyFile.h"
#include "platform/Platform.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/SlowServer.h"

namespace {

// At the title nothing else uses the line.
class ServerLink : public GameTest {
protected:
    void SetUp() override {
        StartToTitle();
        Step(1);
    }

    static PHPServerLayer& Link() { return *Main::m_PHPServerLayer; }

    // The next request goes to that address; those after it go to the real server again.
    void SendOneTo(const std::string& url, Behaviour& owner = Link()) {
        // The request has to pick up the address while StartRoutine runs, because the real one is
        // put back immediately afterwards. The owner is the behaviour that the routine lives and
        // ends with.
        const std::string real = std::exchange(Link().url, url);
        owner.StartRoutine(Link().REQ_GetMailList());
        Link().url = real;
    }
};

TEST_F(ServerLink, TheEnvelopeMatchesAKnownCiphertext) {
    EXPECT_EQ(AES256::ToJson({{"a", "\"\\/\b\t\n\f\r\x7F"}, {"b", "달🏮"}, {"c", 2e7f}}),
              R"({"a":"\"\\/\b\t\n\f\r\u007F","b":"\uB2EC\uD83C\uDFEE","c":"2E+07"})");

    // The login fields join the request without being passed in, so they are pinned along with the
    // key; otherwise the expected ciphertext would not be reproducible.
    User().m_ID = "";
    User().iLoginKey = -1;
    Link().tempkey = "0123456789abcdef0123456789abcdef";
    // openssl enc -aes-256-cbc -iv 0, over {"select":"login","UserIDLoginKey":"","LoginKey":"-1"}
    EXPECT_EQ(AES256::GetEncryptString({{"select", "login"}}),
              "Q9O+tETWD54F3VFqzyGCCJNCQ1gyvS/8cwUWD0gca9to8A6UvK9yM1g2N8ISdjNesex6Y7pSWpfIgxQohMp3ug==");
}

TEST_F(ServerLink, ARequestWaitsForTheLineAndALateReplyStillArrives) {
    SlowServer slow;
    SendOneTo(slow.url);
    int timesRead = 0;
    // The counter shows when the fields are read: not when the request is queued but when its turn
    // on the line comes. A request that waited therefore carries the values of that later moment.
    Link().StartRoutine(Request("getmaillist", [&] { return ++timesRead, Fields{{"UserID", User().m_ID}}; }));

    // The first request still holds the line after 4.8 seconds and has lost it by 5.4, so the
    // limit lies between the two. Giving up is silent: the panel goes and no notice appears.
    Step(4.8);
    EXPECT_TRUE(IsShowing("PHPServerLayer.m_LoadingPanel"));
    EXPECT_EQ(timesRead, 0);
    Step(0.6);
    EXPECT_EQ(timesRead, 1);
    EXPECT_FALSE(IsShowing("PHPServerLayer.m_LoadingPanel"));
    EXPECT_EQ(TakeNotice(), std::nullopt);

    // The answer comes after the line was given to the next request, and its text must still reach
    // the player.
    slow.Answer("error?0&late");
    StepUntil([] { return Main::m_MessageBoxManager->isShow; }, 3000);
    EXPECT_EQ(TakeNotice(), "late");
}

TEST_F(ServerLink, AnOwnerThatIsDeactivatedLosesItsReplyAndTheLineTimesOut) {
    // The request's routine belongs to the mail window, so deactivating that window ends it and
    // nobody is left to take the reply. Only the time limit, here between 4.8 and 5.2 seconds,
    // frees the line.
    Behaviour& owner = *Main::m_MailBoxWindow;
    SendOneTo(Link().url, owner);
    owner.SetActive(false);
    Step(4.8);
    EXPECT_TRUE(Link().isSending());
    Step(0.4);
    EXPECT_FALSE(Link().isSending());
}

TEST_F(ServerLink, RepliesAreRoutedByTheirExactHead) {
    EXPECT_EQ(PHPServerLayer::RoutedOperations().size(), 54u);
    // A head is an operation, a question mark and a code, closed by the first &. Everything after
    // that & is the body, so a&b stays whole. A wrong case, an unlisted code, a second question
    // mark or a missing & leaves the reply unrouted, and nullopt then means that no notice came
    // up.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"error?0&a&b", "a&b"},
        {"banuser?1&3 days", "ban user  .3 days"},
        {"hackbantime?1&", "hack detected"},
        {"keyerror?1&", "중복로그인"},
        {"getmaillist?0&", ""},
        {"getmaillist?2&", {}},
        {"Error?0&x", {}},
        {"error?0?0&x", {}},
        {"error&x", {}},
        {"error?0", {}},
        {"clangibu?0&", {}},
    };
    for (const auto& [reply, notice] : cases) {
        Reply(reply);
        EXPECT_EQ(TakeNotice(), notice) << reply;
    }
    // This text goes into the parser as it stands, and what does not decrypt is dropped without a
    // notice.
    Link().ParseDownloadData("error?0&not encrypted");
    EXPECT_EQ(TakeNotice(), std::nullopt);
}

TEST_F(ServerLink, ARecordThatCannotBeReadEndsItsReply) {
    // Records end with & and their cells are parted by backticks. The second has x where a number
    // belongs, so reading stops there: record 11 stays, and 13 is not taken although it is well
    // formed.
    Reply("getmaillist?1&a`b`c`Service`0`5`11`hi&a`b`c`Service`0`x`12`hi&a`b`c`Service`0`5`13`hi&");
    ASSERT_EQ(Main::m_MailBoxWindow->m_MailList.size(), 1u);
    EXPECT_EQ(Main::m_MailBoxWindow->m_MailList[0].m_UniqueIndex, 11);
}

TEST_F(ServerLink, AQuitWaitsForItsSaveEvenBehindAStuckRequest) {
    SlowServer slow;
    SendOneTo(slow.url);
    // The amount exists only in the running game until the quit saves it. Finding 4321 after the
    // restart proves that the save got out although the stuck request was ahead of it.
    User().SetJewel(4321);
    Restart();
    EXPECT_EQ(User().m_HaveJewel, 4321);
}

TEST_F(ServerLink, AFailedLoginKeepsTheSceneryUpAndLogsWhereAndWhy) {
    // The temporary server is destroyed at the end of this statement, so what remains is an
    // address at which nobody listens and the connection fails.
    m_Options.server = SlowServer().url;
    m_Options.keyFile = *m_Folder / "server.keys";
    Kill();
    std::vector<std::string> errors;
    const Log::Subscription listening = Log::Subscribe([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });

    EXPECT_THROW(StartToTitle(), std::runtime_error);
    EXPECT_TRUE(IsShowing("LoginWindow.m_WaitingScenery"));
    // Exactly one error may be logged, and that one line must hold both the address and the
    // reason.
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr(m_Options.server),
                                                            testing::ContainsRegex("[Cc]onnect"))));
}

// As a busy disk can make it: the server spends longer on the login than the driver waits for a reply before it lets
// the frames run on without it.
TEST_F(ServerLink, ALoginThatTheServerIsSlowToAnswerStillLeadsToTheTitle) {
    Kill();
    std::string error;
    m_Options.keyFile = *m_Folder / "outside.keys";
    // The server may read its clock on a thread other than the test's. The exchange makes sure
    // that a single reading sleeps, whichever comes first. The flag is declared before the server
    // and so is destroyed after it, as the clock keeps a reference to it.
    std::atomic<bool> isFirst = true;
    const auto slowAtFirst = [&isFirst] {
        if (isFirst.exchange(false)) std::this_thread::sleep_for(std::chrono::seconds(3));
        return StartTime;
    };
    // The server takes its keys from the file that the game is told to read; with different keys
    // neither could decrypt the other.
    const std::unique_ptr<server::Server> server =
        server::Server::Start({.database = *m_Folder / "outside.db",
                               .keys = KeyFile::ReadOrCreate(m_Options.keyFile, error).value(),
                               .clock = slowAtFirst},
                              error);
    m_Options.server = server->Url();

    StartToTitle();
    EXPECT_TRUE(User().m_isLoginEnd);
}

// A game that plays against a server of its own, which the test stops and starts again on the same address.
class AServerThatRestarts : public GameTest {
protected:
    void SetUp() override {
        std::string error;
        m_Options.keyFile = *m_Folder / "outside.keys";
        m_Keys = KeyFile::ReadOrCreate(m_Options.keyFile, error).value();
        // Port 0 lets the system choose a free one, so the address is known only once the server
        // runs and is read back from it before the launch.
        StartServer("127.0.0.1:0");
        m_Options.server = m_Server->Url();
        Launch();
    }

    void StartServer(const std::string& address) {
        std::string error;
        // The server's clock runs at its own pace from the game's start, as a real one would.
        m_Server = server::Server::Start(
            {.database = *m_Folder / "outside.db",
             .keys = m_Keys,
             .listen = address,
             .clock = [start = server::SystemTime()] { return StartTime + server::SystemTime() - start; }},
            error);
        if (!m_Server) throw std::runtime_error(error);
    }

    void StopServer() { m_Server.reset(); }

    void StartServerAgain() {
        const std::string& url = m_Options.server;
        // Cuts host and port out of the address, from behind the double slash up to the last
        // slash. With // at position 5 and the last slash at 14, it takes the 14 - 5 - 2 = 7
        // characters from position 7.
        StartServer(url.substr(url.find("//") + 2, url.rfind('/') - url.find("//") - 2));
    }

    Keys m_Keys;
    std::unique_ptr<server::Server> m_Server;
};

// What a save carries that play changes, and that nothing but play changes.
std::vector<std::string> PlayedRecord() {
    // As text, the values of two runs can be compared in one go, and a difference is printed
    // readably. A new field that play changes and a save carries belongs in this list, or its loss
    // goes unnoticed.
    const UserData& user = *Main::m_UserData;
    return {ToText(user.m_Point),          ToText(user.m_HaveJewel),
            StateText(user.m_CurExp),      ToText(user.m_MaxClearStageIndex),
            ToText(user.m_CurStageIndex),  user.CreateInvenItemCntState(),
            user.CreateWeaponInvenState(), user.CreateEquipInvenState(),
            user.CreatePetCurRankState(),  user.CreateQuestValue(),
            user.CreateACVValueState()};
}

TEST_F(AServerThatRestarts, TheGameGoesOnAndTheNextSaveCarriesEverything) {
    // With the talks emptied, no conversation holds up the automatic play. This has to happen
    // before the stage is entered.
    for (StageTable& floor : Tables().m_SST) floor.Talk = {};
    Tap("LobbyWindow.ClickEnterStage");
    Do("wait MonsterHPBar.m_LeftHPLabel");
    Tap("StageWindow.ClickAutoPlay");
    Step(20);

    StopServer();
    // Both values are taken once the server is down, so what is gained beyond them was earned
    // without it.
    const int64_t gold = User().m_Point;
    const int floors = User().m_MaxClearStageIndex;
    // Longer than the five minutes between saves, so that one fails.
    Step(330);
    EXPECT_GT(User().m_Point, gold);
    EXPECT_GT(User().m_MaxClearStageIndex, floors);

    StartServerAgain();
    Step(5);
    Tap("StageWindow.ClickLobbyBtn");
    Do("wait LobbyWindow.m_MainPanel");
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow);
    // Going to the background saves.
    Do("pause\nresume");
    Step(1);
    // The record is taken after the save that pausing makes. What the next launch loads can then
    // come only from the server, which also has to have kept what was earned while it was away.
    const std::vector<std::string> played = PlayedRecord();

    // Nothing more is saved on the way out.
    Kill();
    Launch();
    EXPECT_EQ(PlayedRecord(), played);
}

}  // namespace
