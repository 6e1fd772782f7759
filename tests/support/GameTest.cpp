#include "support/GameTest.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/net/PHPServerLayer.h"
#include "modes/events/OneDayGiftWindow.h"
#include "platform/Platform.h"

GameTest::GameTest() {
    m_Options.seed = 1;
    m_Options.device = "test-device";
}

void GameTest::StartToTitle() {
    m_Options.data = m_Folder->Path();
    Application::Failure failure;
    m_Driver = Driver::Start(m_Options, failure, m_ResumeTime);
    if (!m_Driver) throw std::runtime_error(failure.message);
    // The title comes with the login's reply. The driver lets the frames run on without a reply after a second of
    // real time, which a server on a busy machine can spend on writing the login to its disk; so the login is waited
    // for in real time, and the title's wait counts only the game's own time. The client itself gives up on a server
    // that stays silent.
    StepUntil([] { return Main::m_PHPServerLayer->www != nullptr; });
    for (const std::shared_ptr<HttpRequest> login = Main::m_PHPServerLayer->www; !login->IsDone();) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Main::m_Platform->http.Poll();
    }
    Do("wait LoginWindow.m_MainPanel");
}

void GameTest::Launch() {
    StartToTitle();
    Do("tap LoginWindow.ClickStartBtn");
    Main::m_OneDayGiftWindow->CloseWindow();
    // The first requests of a run wait for one another.
    Step(1);
}

void GameTest::Restart() {
    Do("quit");
    Kill();
    Launch();
}

void GameTest::Kill() {
    m_ResumeTime = m_Driver->WallClock();
    m_Driver.reset();
}

void GameTest::Erase() {
    m_Driver.reset();
    m_Folder = std::make_unique<TemporaryFolder>();
    m_ResumeTime = StartTime;
}

Driver::Answer GameTest::Require(std::string_view command) {
    Driver::Answer answer = Try(command);
    if (answer.error) throw std::runtime_error(Format("{0}: {1}", command, *answer.error));
    return answer;
}

void GameTest::Do(std::string_view commands) {
    for (const std::string_view line : Split(commands, '\n')) {
        if (!Trim(line).empty()) Require(Trim(line));
    }
}

void GameTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (const double end = Time::Real() + seconds; !condition(); m_Driver->RunFrame()) {
        if (Time::Real() > end || m_Driver->GetScene().HasEnded()) throw std::runtime_error("waited in vain");
    }
}

bool GameTest::IsShowing(std::string_view field, int index) {
    return *Require(Format("get {0} {1}", field, index)).visible;
}

std::string GameTest::TextOf(std::string_view field, int index) {
    return Require(Format("get {0} {1}", field, index)).text.value();
}

void GameTest::Reply(std::string_view text) {
    Main::m_PHPServerLayer->Dispatch(text);
}

std::optional<std::string> GameTest::TakeNotice() {
    for (int frame = 0; frame < Time::FramesPerSecond && !Main::m_MessageBoxManager->isShow; ++frame)
        m_Driver->RunFrame();
    if (!Main::m_MessageBoxManager->isShow) return std::nullopt;
    const std::string text = TextOf("MessageBoxManager.m_Exp");
    Main::m_MessageBoxManager->ClickNo();
    return text;
}
