/*
 * Covers three small events whose reward or notice may come only once: the idle reward, the code
 * word and the notice window. Each test repeats the action in the same run and checks that the
 * second time changes nothing; the code word also has to survive a restart.
 */
#include "modes/events/EventWindow.h"
#include "modes/events/RewardPointWindow.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

using Events = GameTest;

TEST_F(Events, TheIdleRewardIsPaidOnce) {
    const int64_t gold = User().m_Point;
    // Larger than a 32-bit integer can hold, so the label and the payment must both use 64 bits.
    // The second round shows 0 and leaves the gold as it was.
    User().m_GetPauseTimeRewardPoint = 5'000'000'000;
    for (const char* shown : {"5000000000", "0"}) {
        Main::m_RewardPointWindow->OpenWindow();
        EXPECT_EQ(TextOf("RewardPointWindow.m_RewardPointLabel"), shown);
        Tap("RewardPointWindow.ClickGetPoint");
        EXPECT_EQ(User().m_Point, gold + 5'000'000'000);
    }
}

TEST_F(Events, OnlyTheExactCodeWordPaysAndOnlyOnce) {
    const int64_t jewels = User().m_HaveJewel;
    Main::m_Platform->settings.eventCodeWord = "Wick";
    Do("tap LobbyWindow.ClickFaceBookEvent\ntap FaceBookEventWindow.ClickSendMessage");
    // An empty input is ignored without a notice, unlike a wrong word.
    EXPECT_EQ(TakeNotice(), std::nullopt);
    // "wick" differs in case and "Wicks" begins with the right word, so only an exact comparison
    // refuses both.
    for (const auto& [word, answer] :
         {std::pair{"wick", Text::WrongCodeWord}, {"Wicks", Text::WrongCodeWord}, {"Wick", Text::CodeWordAccepted}}) {
        Do(Format("type FaceBookEventWindow.m_MessageInputLabel {0}\ntap FaceBookEventWindow.ClickSendMessage", word));
        EXPECT_EQ(TakeNotice(), ErrorList::GetErrorText(answer));
    }
    EXPECT_FALSE(IsShowing("LobbyWindow.m_FaceBookBtnObj"));
    Restart();
    EXPECT_FALSE(IsShowing("LobbyWindow.m_FaceBookBtnObj"));
    EXPECT_EQ(User().m_HaveJewel, jewels + 1000);
}

TEST_F(Events, TheNoticeStaysShutOnceItsSeenMarkIsRead) {
    EventWindow& notice = *Main::m_EventWindow;
    for (const bool opens : {true, false}) {
        // The mark counts only once it has been read. The first round finds none and opens; its
        // save writes "1", which the second round loads before it tries to open.
        notice.LoadShowStateFile();
        notice.OpenWindow();
        EXPECT_EQ(notice.m_isVisible, opens);
        notice.CloseWindow();
        notice.SaveShowState();
    }
    EXPECT_EQ(ReadFile(*m_Folder / "event001"), "1\n");
}

}  // namespace
