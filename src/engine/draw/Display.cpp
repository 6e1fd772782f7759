#include "engine/draw/Display.h"

#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/draw/EventReader.h"
#include "engine/draw/FrameFence.h"
#include "engine/draw/Painter.h"

namespace {

// The rest of the desktop's height is left for the title bar.
constexpr float DesktopShare = 0.92f;
constexpr float SmallestScale = 0.25f;
constexpr int IconSize = 128;
constexpr SDL_Color Letterbox{18, 12, 34, 255};

void SetHints(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// Bitmaps of megabytes come and go while pictures are rasterised, on many threads at once. Left to itself the
// allocator raises its threshold for mapping such blocks on their own after the first is freed, and then keeps their
// memory in each thread's heap for good. It would also give each of those threads a heap of its own, each keeping what
// a drawing's parser left in it; a few heaps serve them as fast.
void KeepRasterisingLean() {
    constexpr int LargeBlock = 256 * 1024;
    constexpr int Heaps = 4;
    [[maybe_unused]] static const bool isSet =
        mallopt(M_MMAP_THRESHOLD, LargeBlock) == 1 && mallopt(M_ARENA_MAX, Heaps) == 1;
}

// Without a desktop SDL falls back to a driver that shows nothing.
bool HasDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Tests open one display after another, and the OpenGL driver leaks memory each time that it is unloaded.
void KeepDriverLoaded() {
    [[maybe_unused]] static const bool isLoaded =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

Vec2 SizeOnDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize / 2;
    return ScreenSize * (DesktopShare * std::min(desktop.w / ScreenSize.x, desktop.h / ScreenSize.y));
}

// The largest rectangle of the screen's proportions in the middle of that size.
SDL_Rect Letterboxed(int width, int height) {
    const Vec2 size = ScreenSize * std::min(width / ScreenSize.x, height / ScreenSize.y);
    const int columns = std::max(1, static_cast<int>(std::lround(size.x)));
    const int rows = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(width - columns) / 2, (height - rows) / 2, columns, rows};
}

class SdlDisplay : public Display {
public:
    bool Create(const Options& options) {
        m_IsOffscreen = options.isOffscreen;
        if (!m_Video.IsRunning()) return false;
        if (!HasDesktop()) return SDL_SetError("there is no desktop") == 0;

        if (m_IsOffscreen) KeepDriverLoaded();

        // SDL's default may have 16 bits of colour, and has a depth buffer that nothing here needs.
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        const Vec2 size = m_IsOffscreen ? ScreenSize : SizeOnDesktop();
        const Uint32 flags = m_IsOffscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        m_Window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(std::lround(size.x)), int(size.y), flags));
        if (!m_Window) return false;
        // SDL tries OpenGL first and its own software renderer last.
        m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, 0));
        if (!m_Renderer) return false;
        m_Painter.emplace(m_Renderer.get());
        if (m_IsOffscreen) m_Fence = FrameFence::Make(m_Window.get(), m_Renderer.get());

        SDL_StopTextInput();
        if (!m_IsOffscreen) Show(Picture::FindSprite(options.iconSprite));
        return true;
    }

    std::vector<InputEvent> PollEvents() override { return m_Events.Poll(WindowSize(), ToWindow().Inverse()); }

    void Present(const Drawing& draw) override {
        SDL_Renderer* renderer = m_Renderer.get();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const SDL_Rect viewport = Letterboxed(width, height);
        if (viewport.w != width || viewport.h != height) {
            SDL_SetRenderDrawColor(renderer, Letterbox.r, Letterbox.g, Letterbox.b, Letterbox.a);
            SDL_RenderClear(renderer);
        }
        m_Painter->Paint(draw, ScreenRect, nullptr, viewport);
        if (m_Fence) {
            m_Fence->EndFrame();
        } else if (m_IsOffscreen) {
            ReadPixels(1, 1);  // Waits for all the others.
        } else {
            SDL_RenderPresent(renderer);
        }
    }

    Image Capture(const Drawing& draw, const Rect& area, float pixelsPerUnit) override {
        const int width = static_cast<int>(std::lround(area.Width() * pixelsPerUnit));
        const int height = static_cast<int>(std::lround(area.Height() * pixelsPerUnit));
        const SdlPtr<SDL_Texture> target(
            SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!target) {
            Log::Error("The frame cannot be captured: {0}", SDL_GetError());
            return {};
        }
        m_Painter->Paint(draw, area, target.get(), {0, 0, width, height});
        Image image = ReadPixels(width, height);
        SDL_SetRenderTarget(m_Renderer.get(), nullptr);
        return image;
    }

    void SetTextInput(std::optional<Rect> field) override {
        // Stopping resets the input method, which is a round trip to it on some desktops.
        if (!field) {
            if (SDL_IsTextInputActive()) SDL_StopTextInput();
            return;
        }
        const Rect inWindow = ToWindow().Apply(*field);
        const SDL_Rect place{int(inWindow.left), int(inWindow.bottom), int(inWindow.Width()), int(inWindow.Height())};
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        SDL_SetTextInputRect(&place);
    }

private:
    void Show(const Picture* icon) {
        if (icon) {
            Bitmap bitmap = Bitmap::Rasterise(*icon, IconSize, IconSize);
            bitmap.DivideByAlpha();
            const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
                bitmap.pixels.data(), IconSize, IconSize, 32, IconSize * 4, SDL_PIXELFORMAT_RGBA32));
            SDL_SetWindowIcon(m_Window.get(), surface.get());
        }
        SDL_SetWindowMinimumSize(m_Window.get(), int(ScreenSize.x * SmallestScale), int(ScreenSize.y * SmallestScale));
        SDL_ShowWindow(m_Window.get());
    }

    // In the desktop's coordinates, which on a dense display are coarser than pixels.
    Vec2 WindowSize() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_Window.get(), &width, &height);
        return {float(width), float(height)};
    }

    Affine ToWindow() const {
        const Vec2 size = WindowSize();
        const float scale = std::min(size.x / ScreenSize.x, size.y / ScreenSize.y);
        return Affine::From(size / 2, {scale, -scale});
    }

    Image ReadPixels(int width, int height) const {
        Image image{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
        const SDL_Rect area{0, 0, width, height};
        SDL_RenderReadPixels(m_Renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
        for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
        return image;
    }

    SdlSubsystem m_Video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> m_Window;
    SdlPtr<SDL_Renderer> m_Renderer;
    std::optional<Painter> m_Painter;
    std::unique_ptr<FrameFence> m_Fence;
    EventReader m_Events;
    bool m_IsOffscreen = false;
};

}  // namespace

std::unique_ptr<Display> Display::Open(const Options& options) {
    KeepRasterisingLean();
    SetHints(options.isOffscreen);
    auto display = std::make_unique<SdlDisplay>();
    if (display->Create(options)) return display;
    Log::Error("No window can be opened: {0}", SDL_GetError());
    return nullptr;
}
