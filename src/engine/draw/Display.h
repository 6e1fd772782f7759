#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/InputEvent.h"
#include "engine/draw/Canvas.h"

// The window, or a stand-in for it that needs no display. It shows the screen as large as fits, in proportion.
class Display {
public:
    struct Options {
        std::string title;
        std::string iconSprite;
        bool isOffscreen = false;  // 640 × 1316 pixels, seen by nobody.
    };
    using Drawing = std::function<void(Canvas&)>;

    // Logs why and gives null when no window can be had.
    static std::unique_ptr<Display> Open(const Options& options);
    virtual ~Display() = default;

    // What the player and the system did since the last call. SIGINT and SIGTERM arrive as Quit.
    virtual std::vector<InputEvent> PollEvents() = 0;

    // Draws one frame and shows it. Offscreen, it returns once every pixel of the frame before is done, while the
    // driver finishes this one.
    virtual void Present(const Drawing& draw) = 0;

    // Draws one frame into a 640 × 1316 image instead.
    Image Capture(const Drawing& draw) { return Capture(draw, ScreenRect, 1); }

    // The same for any part of the plane, at any number of pixels to a unit.
    virtual Image Capture(const Drawing& draw, const Rect& area, float pixelsPerUnit) = 0;

    // Starts the input method beside that part of the screen, or stops it.
    virtual void SetTextInput(std::optional<Rect> field) = 0;
};
