/*
 * Drives a set of the game's windows and checks their labels, visibility, notices and requests.
 * Tests open a window by script, fetch it with The, then tap its buttons or call its reply
 * handlers directly with payloads in the server's form. RequestOf lets a SlowServer catch one
 * request so that its keys can be compared. Notices empties the queue of notices, so each check
 * sees only those shown since the last.
 */
#include <fstream>

#include "core/net/PHPServerLayer.h"
#include "dormant/AlbaWindow.h"
#include "dormant/CaptureWindow.h"
#include "dormant/ClanMessageWindow.h"
#include "dormant/ContestWindow.h"
#include "dormant/DeckListWindow.h"
#include "dormant/SelectCharWindow.h"
#include "dormant/TestPanels.h"
#include "dormant/TimeRankingWindow.h"
#include "engine/base/Resources.h"
#include "platform/Platform.h"
#include "support/GameTest.h"
#include "support/SlowServer.h"

using testing::HasSubstr;

namespace {

class Dormant : public GameTest {
protected:
    // Gives the first window of the type below the scene's root. One must exist there, but it need
    // not be open: the capture test fetches its window before opening it.
    template <class Window>
    static Window& The() {
        return *Scene::Current().Root().GetAllBelow<Window>().front();
    }

    // Pads a costume to its 20 fields with -1, so that "3,4" becomes those two and eighteen times
    // -1.
    static std::string Costume(std::string start) {
        while (std::ranges::count(start, ',') < 19) start += ",-1";
        return start;
    }

    // The request that the action sends, up to the envelope's own keys.
    std::string RequestOf(const std::function<void()>& action) {
        // Lets any request under way finish first, so that the one caught is the action's own.
        StepUntil([] { return !Main::m_PHPServerLayer->isSending(); });
        SlowServer server;
        const std::string real = std::exchange(Main::m_PHPServerLayer->url, server.url);
        action();
        // The address is put back at once, so the action must have begun its request by the time
        // it returns.
        Main::m_PHPServerLayer->url = real;
        const std::string json = server.Answer("unrouted?0&");
        // The cut also takes the closing brace, which is why the expected texts have none.
        return json.substr(0, json.find(R"(,"UserIDLoginKey")"));
    }

    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        while (const auto text = TakeNotice()) texts.push_back(*text);
        return texts;
    }
};

TEST_F(Dormant, TheCostumeFileIsReadUpToItsFirstFault) {
    // An empty line gives the bare costume, whose first field is 0. A -1 is replaced by 0 in the
    // first field only. Reading stops at x, so the 6 after it is lost, and fields past the
    // twentieth are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"", "0"}, {"-1,5,-1,7", "0,5,-1,7"}, {"3,4,x,6", "3,4"}, {Costume("9") + ",8,8", "9"}};
    for (const auto& [line, worn] : cases) {
        // The window reads the file as it opens, so the file is written, and closed with the
        // temporary stream, before that.
        std::ofstream(*m_Folder / "CurCostumeState") << line << '\n';
        Do("open SelectCharWindow");
        EXPECT_EQ(The<SelectCharWindow>().GetCurDeckString(), Costume(worn)) << line;
        Tap("SelectCharWindow.CloseWindow");
    }
}

TEST_F(Dormant, ChoosingWalksTheCategoriesAndIgnoresOnesOutOfRange) {
    for (int i = 0; i < 4; ++i) {
        // Category 2 is hidden, which leaves three tabs.
        Tables().m_CAT.AppendRow() = {.m_Index = i, .m_BackSpriteName = "grade_1", .m_isShow = i != 2};
    }
    Do("open SelectCharWindow");
    SelectCharWindow& window = The<SelectCharWindow>();
    const auto choose = [&](int category) {
        ItemTable item;
        item.index = 42;
        item.Category = category;
        window.ClickItem(item);
    };
    EXPECT_EQ(window.GetNode().GetAllBelow<ItemTabSlot>().size(), 3u);

    // Only 0 to 19 name a field: -1 and 20 change nothing, while 3 and 15 take the item, even
    // though 15 has no tab.
    for (const int category : {-1, 20, 3, 15}) choose(category);
    EXPECT_EQ(window.GetCurDeckString(), Costume("0,-1,-1,42,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,42"));
    EXPECT_FALSE(IsShowing("SelectCharWindow.m_ClearShowPanel"));

    Do("step 0.5\ntap SelectCharWindow.ClickNextBtn\ntap SelectCharWindow.ClickEat");
    EXPECT_FALSE(IsShowing("SelectCharWindow.m_BottomPanel"));
    Tap("SelectCharWindow.ClickReset");
    EXPECT_FALSE(IsShowing("SelectCharWindow.m_EatBtnObj"));
    EXPECT_EQ(window.GetCurDeckString(), Costume("0"));
    EXPECT_EQ(TextOf("SelectCharWindow.m_RealTimeLabel"), "12:00");

    // Korean time, on a dial of twelve hours.
    for (const auto& [clock, shown] : {std::pair{0.0, "09:00"}, {43'200.0, "09:00"}, {3'600.0, "10:00"}}) {
        // Midnight UTC is 09:00 in Korea, and 43,200 seconds later it is 21:00, which the dial
        // shows as 09:00 again.
        Main::m_ServerTime = clock;
        Step(1.1);
        EXPECT_EQ(TextOf("SelectCharWindow.m_RealTimeLabel"), shown) << clock;
    }
}

TEST_F(Dormant, EachVoteTurnsThePageAndTheLastClosesTheContest) {
    Do("open ContestWindow");
    ContestWindow& contest = The<ContestWindow>();
    EXPECT_EQ(TextOf("ContestWindow.m_ContestCntLabel"), ErrorList::Message(110, 0, 2));
    contest.ClickVote(contest.m_ContestList[0]);
    EXPECT_EQ(TextOf("ContestSlot.m_UserNameLabel"), "Oak");
    EXPECT_FALSE(IsShowing("ContestWindow.m_ContestSlotList[1]"));
    contest.ClickVote(contest.m_ContestList[4]);
    EXPECT_FALSE(contest.m_isVisible);

    // The server refuses all of these, and no route leads its replies back.
    contest.PreOpenWindow();
    EXPECT_THAT(Notices(), testing::IsEmpty());
    contest.RES_getcontestcostume("1", "");
    EXPECT_THAT(Notices(), testing::ElementsAre(ErrorList::GetErrorText(106)));
}

TEST_F(Dormant, TheRankingShowsTenRowsAtMost) {
    Do("open TimeRankingWindow");
    EXPECT_FALSE(IsShowing("TimeRankingWindow.m_RankingSlot[5]"));
    std::string payload;
    for (int i = 0; i < 12; ++i) payload += Format("player{0}``{1}&", i, 100 - i);
    The<TimeRankingWindow>().RES_contestranking("1", payload);
    // Index 9 is the tenth row, holding player9 with 100 - 9 = 91 likes.
    EXPECT_EQ(TextOf("TimeRankingListSlot.m_RankingLabel", 9), "10");
    EXPECT_EQ(TextOf("TimeRankingListSlot.m_LikeCntLabel", 9), "91");
}

TEST_F(Dormant, RequestsCarryTheirKeysInOrder) {
    Do("open SelectCharWindow\nopen ClanMessageWindow\ntype ClanMessageWindow.m_MessageInput hi");
    SelectCharWindow& dressUp = The<SelectCharWindow>();
    dressUp.m_pBuyItemTable = Tables().Find_ITM_Table(7);
    const auto check = [&](std::string_view operation, std::string_view keys, const std::function<void()>& send) {
        EXPECT_EQ(RequestOf(send), "{" + Format(R"("select":"{0}","UserID":"{1}"{2})", operation, User().m_ID, keys));
    };
    // Runs any window's routine on dressUp, which serves only as the object to start it on.
    const auto checkRoutine = [&](std::string_view operation, std::string_view keys, Routine routine) {
        check(operation, keys, [&] { dressUp.StartRoutine(std::move(routine)); });
    };
    const std::string costume = Format(R"(,"CostumeIndex":"{0}")", Costume("0"));

    check("savecostume", costume, [&] { dressUp.ClickSaveDeck(); });
    checkRoutine("uploadcontest", Format(R"(,"UserNickName":"{0}"{1})", User().m_NickName, costume),
                 dressUp.REQ_uploadcontest());
    checkRoutine("buyitem", R"(,"BuyItemIndex":"7")", dressUp.REQ_buyitem());
    checkRoutine("adsreward", "", dressUp.REQ_adsreward());
    checkRoutine("deletecostume", R"(,"DeleteCostumeIndex":"3")", DeckListWindow::REQ_deletecostume(3));
    checkRoutine("getcontestcostume", "", ContestWindow::REQ_getcontestcostume());
    checkRoutine("contestvote", R"(,"voteid":"4")", ContestWindow::REQ_contestvote(4));
    checkRoutine("contestranking", "", TimeRankingWindow::REQ_contestranking());
    checkRoutine("startalba", R"(,"AlbaIndex":"5")", AlbaWindow::REQ_startalba(5));
    checkRoutine("endalba", "", AlbaWindow::REQ_endalba());
    // The message was typed at the start; the jewel count was left alone and goes out as 0.
    check("sendmail", R"(,"FriendUserID":"2","Message":"hi","PresentJewelCnt":"0")",
          [] { The<ClanMessageWindow>().ClickSendBtn(); });

    for (const char* jewels : {"-5", "five"}) {
        Do(Format("type ClanMessageWindow.m_RubyCntInput {0}\ntap ClanMessageWindow.ClickSendBtn", jewels));
        EXPECT_EQ(TakeNotice(), "ruby error");
    }
}

TEST_F(Dormant, HandlersShowTheirNotices) {
    Do("open AlbaWindow\nopen ClanMessageWindow");
    SelectCharWindow::RES_buyitem("0", "");
    SelectCharWindow::RES_savecostume("1", "1`2`0,1&");
    SelectCharWindow::RES_uploadcontest("2", "");
    SelectCharWindow::RES_uploadcontest("1", "1&");
    SelectCharWindow::RES_adsreward("1", "30&x&");
    The<AlbaWindow>().RES_endalba("1", "0`1`2`3`40`-1&0`1`2`3`50`7&");
    The<ClanMessageWindow>().RES_sendmail("1", "1&");

    using ErrorList::Message;
    // The notices come in the order of the calls. The two records given to RES_endalba bring three
    // of them, with their fifth fields, 40 and 50, in the notices numbered 112.
    EXPECT_THAT(Notices(), testing::ElementsAre("", Message(104), Message(116), Message(105), Message(118, 30),
                                                Message(112, 40), Message(119), Message(112, 50), Message(279)));
    EXPECT_FALSE(The<AlbaWindow>().m_isVisible || The<ClanMessageWindow>().m_isVisible);
}

TEST_F(Dormant, ACaptureIsOfTheRealScreenAndIsAnnouncedOnlyOnceWritten) {
    CaptureWindow& window = The<CaptureWindow>();
    window.InitGUI();
    window.OpenWindow();
    Tap("CaptureWindow.ClickSaveBtn");
    EXPECT_EQ(TakeNotice(), std::nullopt) << "there is no picture yet";
    window.CloseWindow();

    // The prefixes stop after the first digit of the day, so they match whichever day of the
    // twenties the game's clock has reached.
    for (const auto& [name, prefix] :
         {std::pair{"CaptureWindow", "frostcup 2027-01-2"}, {"DateCaptureWindow", "Pomelia's 2027-01-2"}}) {
        // With time stopped, the screen stays exactly as it is, once a frame has shown its texts: from their second
        // frame on they are drawn from one bitmap each, which may round a little differently.
        Time::SetScale(0);
        Step(0.1);
        // This capture is thrown away: it draws a first frame, so the next one shows the texts as
        // later frames draw them.
        Scene::Current().Capture();
        const std::string screen = Scene::Current().Capture().EncodePng();
        // Waiting for the message box makes sure that the file is there before it is looked for.
        Do(Format("open {0}\ntap {0}.ClickSaveBtn\nwait MessageBoxManager.m_OKBtn", name));
        const auto file = std::ranges::find_if(
            std::filesystem::directory_iterator(m_Folder->Path()), std::filesystem::directory_iterator(),
            [&](const auto& entry) { return entry.path().filename().string().starts_with(prefix); });
        ASSERT_NE(file, std::filesystem::directory_iterator());
        // A failure here prints no picture data, and a file that cannot be read compares unequal.
        EXPECT_TRUE(ReadFile(file->path()) == screen);
        EXPECT_THAT(Notices(), testing::ElementsAre(HasSubstr(file->path().filename())));
        Tap(Format("{0}.CloseWindow", name));
    }

    Do("open CaptureWindow\ntap CaptureWindow.ClickShareBtn\nstep 0.1");
    EXPECT_THAT(*Try("screen").labels, testing::Contains(HasSubstr("shared img.png")));
    // No such folder exists, so the picture cannot be written and no notice may appear.
    Main::m_Platform->dataDirectory = *m_Folder / "gone";
    window.ClickSaveBtn();
    EXPECT_EQ(TakeNotice(), std::nullopt);
}

TEST_F(Dormant, TheTestPanelsShowTheSignInTheLogAndTheDevice) {
    Do("open DeviceID\nexpect DeviceID.m_IDLabel test-device\nopen LogCallback");
    Log::Debug("the latest line");
    EXPECT_EQ(TextOf("LogCallback.output"), "the latest line");
    EXPECT_NE(TextOf("LogCallback.stack"), "");

    Do("open LoginManager");
    LoginManager& panel = The<LoginManager>();
    panel.OnBtnLoginClicked();
    panel.OnBtnLoginClicked();
    EXPECT_EQ(TextOf("LoginManager.txtLog"), Format("id : {0}\nid : {0}\n", User().m_GoogleID));
}

// The panel lies over the top of every window, their close buttons among it.
TEST_F(Dormant, TheCurrencyPanelCanBeClosed) {
    // The later taps succeed only if the panel no longer covers the buttons.
    Do("open GoldPanel\ntap GoldPanel.CloseWindow\ntap MainMenuWindow.ClickWeaponBtn\ntap "
       "WeaponSettingWindow.CloseWindow");
    EXPECT_FALSE(IsShowing("GoldPanel.m_MainPanel"));
}

TEST_F(Dormant, TheSignInPanelSavesBeforeItQuits) {
    User().m_PlayTime += 5000;
    Do("open LoginManager\ntap LoginManager.OnBtnQuitClicked");
    Kill();
    Launch();
    // After Kill and Launch the added time can come only from what was saved. Time played
    // meanwhile may add to it, hence a lower limit and not an exact number.
    EXPECT_GE(User().m_PlayTime, 5000);
}

}  // namespace
