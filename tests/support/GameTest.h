#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Game.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

// A whole game with its own server and a new account, standing in the town with no window open. A test drives it by
// playtest's commands, and may reach into it through Main to set the scene and to check the outcome.
class GameTest : public testing::Test {
protected:
    // Noon in Korea, so that no test meets a change of day unless it asks for one.
    static constexpr double StartTime = 1'800'500'400;

    GameTest();

    void SetUp() override { Launch(); }

    // Starts the game with m_Options and enters the town. StartToTitle stops at the title.
    void Launch();
    void StartToTitle();
    // Quits as closing the window does, and starts again on the same data.
    void Restart();
    // Ends the game at once, as a crash would.
    void Kill();
    // Ends the game at once and forgets its data.
    void Erase();

    // Runs commands, one a line, and ends the test at the first that fails.
    void Do(std::string_view commands);
    void Tap(std::string_view handler) { Do(Format("tap {0}", handler)); }
    void Tap(std::string_view handler, int index) { Do(Format("tap {0} {1}", handler, index)); }
    void Step(double seconds) { m_Driver->Step(seconds); }
    // Runs frames until the condition holds, and ends the test if that takes longer.
    void StepUntil(const std::function<bool()>& condition, double seconds = 30);
    Driver::Answer Try(std::string_view command) { return m_Driver->Run(command); }

    bool IsShowing(std::string_view field, int index = 0);
    std::string TextOf(std::string_view field, int index = 0);

    // Hands the game a reply as the server would: "operation?result&payload".
    static void Reply(std::string_view text);
    // Lets the requests that are waiting finish, then dismisses the message box as the back key does and gives its
    // text. Nothing when no box comes.
    std::optional<std::string> TakeNotice();

    static UserData& User() { return *Main::m_UserData; }
    static GameTableManager& Tables() { return *Main::m_GameTableManager; }
    static int Held(int item) { return Tables().Find_ITM_Table(item)->m_CurCnt; }

    std::unique_ptr<TemporaryFolder> m_Folder = std::make_unique<TemporaryFolder>();
    ClientOptions m_Options;
    std::unique_ptr<Driver> m_Driver;
    // Where the clock stands when the game is next started.
    double m_ResumeTime = StartTime;

private:
    Driver::Answer Require(std::string_view command);
};
