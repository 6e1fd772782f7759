/*
 * Feeds the game login replies and checks what it takes from them: the player's record, the
 * clocks, the daily refill and the demand for an update. LogIn builds a valid record, changes the
 * fields a test names and delivers it to a game whose login has been undone. HasSent then tells
 * whether handling the reply made the game send something. The sign-in test starts the game itself
 * instead, with an account that answers on demand.
 */
#include "core/net/PHPServerLayer.h"
#include "lobby/azit/AzitMapWindow.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::EndsWith;

// Hands a game whose login is undone a reply of the test's own.
class Login : public GameTest {
protected:
    using Changes = std::map<int, std::string>;

    // Fields are numbered from 0 and joined by backquotes, so a count of 45 ends the record at
    // field 44. A number without a default or a change goes out as empty text, because the map's
    // operator[] creates it. The defaults repeat the player's own ID, login key and reset day, so
    // an unchanged record belongs to this account and this day.
    void LogIn(const Changes& changes, int fieldCount = 45, std::string_view result = "1") {
        Changes fields{{0, "Mira"},
                       {1, User().m_ID},
                       {3, ToText(User().iLoginKey)},
                       {14, "1700000000.5"},
                       {15, "7"},
                       {16, "0"},
                       {21, "4321"},
                       {22, "2.8"},
                       {23, User().GiftBoxResetDay},
                       {24, "2E+07"},
                       {25, "1"},
                       {26, "2"},
                       {27, "3"},
                       {32, "1,2,3,4,5"},
                       {33, "10,20,30,40,5000000000"},
                       {35, "-1"},
                       {38, "0"},
                       {39, "0"},
                       {40, "0"},
                       {41, "1970-01-02 09:00:00"},
                       {42, "1970-01-02 09:10:00"},
                       {43, "1970-01-03 09:00:00"},
                       {44, "1970-01-03 09:20:00"}};
        for (const auto& [field, text] : changes) fields[field] = text;
        std::string record = fields[0];
        for (int field = 1; field < fieldCount; ++field) record += '`' + fields[field];

        // A request still under way has to end first, because its www is dropped below.
        StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
        User().m_isLoginEnd = false;
        // From here on, a www that is set can only come from a request sent after this point,
        // which is what HasSent relies on.
        Main::m_PHPServerLayer->www = nullptr;
        Reply(Format("login?{0}&{1}&", result, record));
    }

    static bool HasSent() { return Main::m_PHPServerLayer->www != nullptr; }
};

// Answers when the test says so.
class TestSignIn : public SignIn {
public:
    void Activate() override {}
    bool IsAuthenticated() const override { return isSignedIn; }
    // Keeps the callback instead of calling it, so the test can look at the game while it waits.
    void Authenticate(std::function<void(bool success)> done) override { answer = std::move(done); }
    std::string UserId() const override { return userId; }
    std::string UserName() const override { return userName; }

    bool isSignedIn = false;
    std::function<void(bool success)> answer;
    std::string userId;
    std::string userName;
};

// The server names a new account by the account's name, or else by the nickname that the game sent.
TEST_F(Login, WhoeverCannotSignInPlaysUnderTheDevice) {
    struct Case {
        bool isSignedInAlready;
        bool succeeds;
        std::string userName;
        std::string expectedId;
        std::string expectedNickName;
    };
    const Case cases[] = {
        {false, true, "Ada", "games-7", "Ada"},
        {false, true, "", "games-7", "test"},
        {false, false, "Ada", "test-device", "NoNametest"},
        {true, true, "Ada", "test-device", "NoNametest"},
    };
    for (const Case& test : cases) {
        Erase();
        m_Options.data = m_Folder->Path();
        Application::Failure failure;
        m_Driver = Driver::Start(m_Options, failure, StartTime);
        ASSERT_TRUE(m_Driver) << failure.message;
        auto signIn = std::make_unique<TestSignIn>();
        // The platform takes ownership below, so the test keeps a reference to reach the account
        // afterwards.
        TestSignIn& account = *signIn;
        account.isSignedIn = test.isSignedInAlready;
        account.userId = "games-7";
        account.userName = test.userName;
        // This must happen before the first step, or the game could ask the platform's own
        // sign-in.
        Main::m_Platform->signIn = std::move(signIn);

        // An account that is signed in already is never asked, so there is no answer to wait for,
        // and calling the empty function would throw.
        if (!test.isSignedInAlready) {
            StepUntil([&] { return account.answer != nullptr; });
            Step(1);
            EXPECT_FALSE(User().m_isLoginEnd) << "the flow waits for the answer";
            account.answer(test.succeeds);
        }
        Do("wait LoginWindow.m_MainPanel");
        EXPECT_EQ(User().m_GoogleID, test.expectedId) << test.userName;
        EXPECT_EQ(User().m_NickName, test.expectedNickName) << test.userName;
    }
}

TEST_F(Login, OnTheSameDayItSetsTheClocksAndGrantsNothing) {
    // A count that no refill would leave: a new day would make it 600.
    User().m_LeftBoxCnt = 3;
    LogIn({});
    EXPECT_TRUE(User().m_isLoginEnd);
    EXPECT_EQ(User().m_NickName, "Mira");
    // The record writes this as 2E+07, so the number must be read with its exponent.
    EXPECT_EQ(User().MaxDamage, 2e7f);
    EXPECT_EQ(Main::m_ServerTime, 1700000000.5);
    // Field 41 is 86400 in Korean time and the start is expected 300 seconds after it, while the
    // private end below equals field 44.
    EXPECT_EQ(Main::m_AzitMapWindow->m_NextAzitBattleStartTime, 86400 + 300);
    EXPECT_EQ(Main::m_PrivateAzitMapWindow->m_NextPrivateAzitBattleEndTime, 2 * 86400 + 1200);
    EXPECT_EQ(User().m_LeftBoxCnt, 3);
    EXPECT_EQ(Held(Item::BossTicket), 5);
    EXPECT_FALSE(Main::m_MustUpdate);
    EXPECT_FALSE(HasSent());
}

TEST_F(Login, ANewDayRefillsTheBoxesGrantsTheGiftAndSaves) {
    std::string buyCounts;
    int costumes = 0;
    for (const ShopTable& offer : Main::m_GameTableManager->m_SHT) {
        // The || binds before the ?, and costumes are counted only when the offer is one. So every
        // other offer and the first two costumes get 3, and from the third costume on it is 0.
        buyCounts += offer.Category != ShopCategory::Costume || ++costumes <= 2 ? "3," : "0,";
    }
    LogIn({{23, "2999-01-01"}, {8, buyCounts}});
    EXPECT_EQ(User().m_LeftBoxCnt, 600);
    EXPECT_EQ(User().m_LeftRaidBoxCnt, 600);
    EXPECT_EQ(User().GiftBoxResetDay, "2999-01-01");
    EXPECT_TRUE(User().m_OpenGiftBoxWindow);
    // The account's first login granted the gift too.
    for (const int item : {9, 118, 133}) EXPECT_EQ(Held(item), 2) << item;
    // Two gifts lie behind these counts as well, so 10 and 100 mean 5 and 50 a gift.
    for (const int item : {114, 115, 116, 117, 121, 123, 125}) EXPECT_EQ(Held(item), 10) << item;
    for (const int item : {110, 111, 112, 113, 120}) EXPECT_EQ(Held(item), 100) << item;
    EXPECT_TRUE(HasSent());
}

TEST_F(Login, AnOutdatedClientMustUpdate) {
    // The default record's 2.8 asks for no update, so the smallest step above it is enough to
    // tell.
    LogIn({{22, "2.81"}});
    EXPECT_TRUE(Main::m_MustUpdate);
    EXPECT_TRUE(User().m_isLoginEnd);
}

TEST_F(Login, ARefusalChangesNothing) {
    // The record itself is valid, so the result alone must bring about the refusal.
    LogIn({}, 45, "2");
    EXPECT_FALSE(User().m_isLoginEnd);
    EXPECT_NE(User().m_NickName, "Mira");
}

TEST_F(Login, AnUnreadableRecordIsLoggedAndNeverSaved) {
    std::vector<std::string> log;
    const auto subscription = Log::Subscribe([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    const auto expectRefusedAt = [&](int field) {
        // Saving is tried on purpose: after a failed login it must send nothing, or a half-read
        // record could replace the server's.
        User().SaveData();
        EXPECT_FALSE(User().m_isLoginEnd || HasSent()) << field;
        // The log is not emptied between faults. That works because each fault has a field of its
        // own, and a line ending in "at field 44" does not end in "at field 4".
        EXPECT_THAT(log, Contains(EndsWith(Format("at field {0}", field))));
    };
    // One fault to a record, among them an empty value, letters for a number, four values where
    // the default has five, and a day that February lacks.
    const Changes faults{{4, "1,2,3"}, {7, "1,,3"},   {9, "x"},        {10, "2,0,0"},   {13, "2,0,0,0,a,b,70"},
                         {14, "soon"}, {22, "2.8.1"}, {31, "1,1|1,x"}, {33, "1,2,3,4"}, {41, "2026-02-30 00:00:00"}};
    for (const auto& fault : faults) {
        LogIn({fault});
        expectRefusedAt(fault.first);
    }
    // With 44 fields the record stops after field 43, so the missing field 44 is the one to be
    // named.
    LogIn({}, 44);
    expectRefusedAt(44);
}

}  // namespace
