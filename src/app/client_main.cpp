/*
 * Runs the game in a window: reads the options, starts the application, opens the display, then
 * loops until the scene ends. Each pass gives the scene the elapsed time and the input, keeps text
 * input and sound in step with it, and sleeps until the next frame is due.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/draw/Display.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Whole microseconds, rounded down: 60 frames a second, for example, would give 16,666.
constexpr auto FrameTime = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);
// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr Seconds LongestFrame{1.f / 3};

void RunFrames(Application& application, Display& display) {
    Scene& scene = application.GetScene();
    const auto draw = [&] {
        if (!scene.IsPaused()) display.Present([&](Canvas& canvas) { scene.Draw(canvas); });
    };

    Clock::time_point due = Clock::now();
    const TextInput* typedInto = nullptr;
    // Starting one frame back gives the first pass a full frame of elapsed time instead of almost
    // none.
    for (Clock::time_point last = due - FrameTime; !scene.HasEnded();) {
        const Clock::time_point now = Clock::now();
        // Moves last forward even when the time is cut, so a stall of two seconds counts as a
        // third of one and the rest is dropped for good.
        const Seconds elapsed = std::min<Seconds>(now - std::exchange(last, now), LongestFrame);
        scene.RunFrame(elapsed.count(), display.PollEvents(), draw);

        // Each input starts with a fresh input method, so that a draft begun in one does not go on in the next.
        const TextInput* focus = scene.Input().Focus();
        // Clearing comes first and only on a change of focus; the next line then sets the new
        // bounds on every pass.
        if (std::exchange(typedInto, focus) != focus) display.SetTextInput(std::nullopt);
        display.SetTextInput(focus ? std::optional(focus->ScreenBounds()) : std::nullopt);
        application.GetPlatform().audio->SetPaused(scene.IsPaused());

        // On time, the next frame keeps to the even beat; when late, the present wins, so missed
        // frames are not made up in a burst.
        due = std::max(due + FrameTime, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    if (const std::optional<int> exitCode = options.Parse(ClientOptions::Program::Client, argc, argv)) return *exitCode;
    Random::Seed(std::random_device()());

    // Declared before the application because the capture callback refers to it: it is destroyed
    // later, and stays null until Start has returned, so nothing may capture before then.
    std::unique_ptr<Display> display;
    Application::Failure failure;
    const auto application =
        Application::Start(options, {.capture = [&](const auto& draw) { return display->Capture(draw); }}, failure);
    if (!application) {
        std::cerr << failure.message << '\n';
        return failure.exitCode;
    }

    // Opened only after Start succeeds, so a bad option ends the program without a window
    // appearing.
    display = Display::Open({.title = "Four Lanterns", .iconSprite = "icon_heroes"});
    if (!display) return 1;
    RunFrames(*application, *display);
    return 0;
}
