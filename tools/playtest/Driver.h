#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "engine/draw/Display.h"

class Widget;

// The whole game with no display and in simulated time, driven by the commands of docs/playtest.md.
class Driver {
public:
    struct Answer {
        std::optional<std::string> error;
        bool hasQuit = false;

        // Of `get`.
        std::optional<bool> visible;
        std::optional<std::string> text;
        std::optional<std::string> sprite;
        std::optional<float> value;

        // Of `screen`.
        std::optional<std::vector<std::string>> labels;
        std::optional<std::vector<std::string>> controls;
        std::optional<std::vector<std::string>> problems;

        std::string ToJson() const;
    };

    // `options.data` must be set. The wall clock starts at `startTime`.
    static std::unique_ptr<Driver> Start(const ClientOptions& options, Application::Failure& failure,
                                         double startTime = server::SystemTime());

    Answer Run(std::string_view line);

    // For programs that need more than the commands give.
    void RunFrame(const std::vector<InputEvent>& events = {});
    // From now on each frame is also drawn, into the offscreen display, as the game's window draws it.
    void SetDrawing(bool isDrawing) { m_IsDrawing = isDrawing; }
    // Notes the real seconds that each frame takes, without the wait for requests before it, until they are taken.
    void StartTiming() { m_IsTiming = true; }
    std::vector<double> TakeFrameTimes() {
        m_IsTiming = false;
        return std::exchange(m_FrameTimes, {});
    }
    void Step(double seconds);
    // A tap, or with `seconds` a hold, on a control that the caller has found.
    Answer Press(Widget& control, double seconds);
    // Taps the input and replaces its text.
    Answer Type(TextInput& input, std::string_view text);
    Display& GetDisplay();
    Scene& GetScene() { return m_Application->GetScene(); }
    const std::atomic<double>& WallClock() const { return m_WallClock; }

private:
    // What follows a command's name.
    class Arguments;

    Driver() = default;

    Answer RunStep(Arguments& arguments);
    Answer RunWait(Arguments& arguments);
    Answer RunTap(Arguments& arguments);
    Answer RunHold(Arguments& arguments);
    Answer RunType(Arguments& arguments);
    Answer RunKey(Arguments& arguments);
    Answer RunPause(Arguments& arguments);
    Answer RunResume(Arguments& arguments);
    Answer RunClock(Arguments& arguments);
    Answer RunGet(Arguments& arguments);
    Answer RunExpect(Arguments& arguments);
    Answer RunScreen(Arguments& arguments);
    Answer RunOpen(Arguments& arguments);
    Answer RunShot(Arguments& arguments);
    Answer RunQuit(Arguments& arguments);

    Answer PressControl(std::string_view handler, std::optional<int> index, double seconds);
    void LetSettle(const Widget& control);
    Answer Inspect(std::string_view field, int index);

    std::atomic<double> m_WallClock = 0;
    bool m_IsDrawing = false;
    bool m_IsTiming = false;
    std::vector<double> m_FrameTimes;
    std::unique_ptr<Display> m_Display;
    std::unique_ptr<Application> m_Application;
};
