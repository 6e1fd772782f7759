/*
 * Runs the game by script commands and checks what the frame loop does with the back key, with
 * saving and with play time. Kill followed by Launch shows what was saved, since whatever had not
 * been saved by then is lost.
 */
#include "core/options/LanguageSelectWindow.h"
#include "core/options/OptionWindow.h"
#include "support/GameTest.h"
#include "ui/LoadingWindow.h"

namespace {

using FrameLoop = GameTest;

TEST_F(FrameLoop, TheBackKeyActsOnOneThingAtATime) {
    Main::m_OptionWindow->OpenWindow();
    Main::m_LanguageSelectWindow->OpenWindow();
    Main::m_LoadingWindow->OpenWindow();
    ShowNotice("first");
    Do("step 0.1\nkey back");
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow);
    Do("key back");
    EXPECT_TRUE(Main::m_LanguageSelectWindow->m_isVisible) << "the loading window shields it";

    Main::m_LoadingWindow->CloseWindow();
    Do("key back");
    EXPECT_FALSE(Main::m_LanguageSelectWindow->m_isVisible);
    Main::m_MustUpdate = true;
    Do("key back");
    EXPECT_TRUE(Main::m_OptionWindow->m_isVisible);
    // While this flag is set the back key does nothing, so the presses below would never reach the
    // quit question.
    Main::m_MustUpdate = false;

    User().SetJewel(77);
    Do("key back\nkey back\nwait MessageBoxManager.m_YesBtn");
    EXPECT_TRUE(Try("tap MessageBoxManager.ClickYes").hasQuit);
    Kill();
    Launch();
    EXPECT_EQ(User().m_HaveJewel, 77);
}

TEST_F(FrameLoop, TheBackKeyCannotWaveAwayABoxThatEndsTheGame) {
    Reply("keyerror?1&");
    Do("wait MessageBoxManager.m_OKBtn");
    EXPECT_TRUE(Try("key back").hasQuit);
}

TEST_F(FrameLoop, TheRecordIsSavedEveryFiveMinutesAndOnAPause) {
    for (const auto& [commands, survives] :
         {std::pair{"step 290", false}, {"step 301", true}, {"pause\nstep 1", true}}) {
        // Read anew in each round, so that it does not matter whether the round before kept its
        // jewels.
        const int64_t jewels = User().m_HaveJewel;
        User().AddJewel(5);
        Do(commands);
        Kill();
        Launch();
        EXPECT_EQ(User().m_HaveJewel, jewels + (survives ? 5 : 0)) << commands;
    }
}

TEST_F(FrameLoop, ThePlayTimeFollowsTheWallClockAndNotTheGameSpeed) {
    const double played = User().m_PlayTime;
    Time::SetScale(1.2f);
    Do("step 1\nclock 600\nstep 1");
    // The wall clock gives 1 + 600 + 1 = 602; steps scaled by 1.2 would give 602.4, well outside
    // the tolerance.
    EXPECT_NEAR(User().m_PlayTime - played, 602, 0.01);
    EXPECT_NEAR(Main::m_ServerTime, Time::Now(), 1.5);
}

}  // namespace
