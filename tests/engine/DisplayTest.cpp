/*
 * Draws small SVG pictures, rectangles and texts on an offscreen display and reads back the
 * pixels, then feeds SDL events to such a display and reads what it makes of them. A drawing is a
 * callback that records on a Canvas; Capture returns the frame as an Image, which At samples in
 * screen units and Is compares with a tolerance, while Present hands nothing back. The display
 * keeps pictures, texts and blurs from frame to frame, so some tests depend on the order of their
 * frames, count the runs of a callback or change a file between two frames.
 */
#include "engine/draw/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <list>

#include "engine/base/Format.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Sdl.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr Color Black{0, 0, 0};
constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// The colour of the pixel that holds a point of the screen.
Color At(const Image& image, Vec2 point) {
    // The scale comes from the width, so a capture of the whole screen can be sampled at whatever
    // resolution it has. Rows count down from the top while y points up, hence the subtraction
    // from the top edge. A point on the right edge already falls into the next row, so points must
    // lie inside the screen.
    const float scale = image.width / ScreenSize.x;
    const int x = int((point.x - ScreenRect.left) * scale);
    const int y = int((ScreenRect.top - point.y) * scale);
    const uint8_t* pixel = &image.pixels.at(4 * (y * image.width + x));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

// Judges by the channel that differs most. The tolerance of 0.03 is about 7 of 255 levels, which
// leaves room for rounding when colours are blended. Alpha is not compared.
MATCHER_P(Is, color, "") {
    *result_listener << Format("{0} {1} {2}", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03f;
}

class DisplayTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use m_Display
    // without checking it.
    void SetUp() override { ASSERT_TRUE(m_Display); }

    // Names the file by the number of pictures made so far, 0.svg, then 1.svg, so that no two
    // share one. The returned reference stays valid while more pictures are added, because
    // m_Pictures is a list; a vector would move them.
    Picture& MakePicture(Vec2 size, std::string_view shapes) {
        const auto file = m_Folder.Path() / Format("{0}.svg", m_Pictures.size());
        std::ofstream(file) << Format(R"(<svg width="{0}" height="{1}">{2}</svg>)", size.x, size.y, shapes);
        return m_Pictures.emplace_back(Picture{.file = file, .size = size, .viewSize = size});
    }

    // Red on the left and blue on the right.
    Picture& MakeFlag() {
        return MakePicture({40, 40}, R"(<path d="M0 0H20V40H0Z" fill="#f00"/><path d="M20 0H40V40H20Z" fill="#00f"/>)");
    }

    TemporaryFolder m_Folder;
    std::list<Picture> m_Pictures;
    // Declared last and so destroyed first, while the pictures and their files still exist.
    std::unique_ptr<Display> m_Display = Display::Open({.isOffscreen = true});
};

TEST_F(DisplayTest, MirrorsTurnsClipsAndBlends) {
    const Picture& flag = MakeFlag();
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        // Each flag fills a box of 100 by 100 around its origin, so a point 25 to the left of the
        // centre is red unless the transform or the paint changes it.
        const auto draw = [&](const Affine& transform, const Paint& paint = {}) {
            canvas.DrawPicture(flag, transform, Rect::Around({}, {100, 100}), Fill::Stretched, paint);
        };
        draw(Affine::From({-200, 400}, {-1, 1}));
        draw(Affine::From({0, 400}), {.color = White.Faded(0.5f)});
        draw(Affine::From({200, 400}), {.grey = true});
        draw(Affine::From({0, 200}));
        // Added onto the plain flag drawn just before in the same place: at x 25 the blue below
        // meets the mirrored red and gives {1, 0, 1}.
        draw(Affine::From({0, 200}, {-1, 1}), {.adds = true});
        // Set after the other flags are drawn, so it cuts only the turned one. The turn by 90
        // degrees is counterclockwise and brings the blue half to the top; the clip ends at x 0,
        // so the screen stays black at x 2.
        canvas.SetClip({-100, -100, 0, 100});
        draw(Affine::From({}, {1, 1}, 90));
    });
    EXPECT_THAT(At(image, {-225, 400}), Is(Blue));
    EXPECT_THAT(At(image, {-25, 400}), Is(Color{0.5f, 0, 0}));
    EXPECT_THAT(At(image, {175, 400}), Is(Color{0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(At(image, {25, 200}), Is(Color{1, 0, 1}));
    EXPECT_THAT(At(image, {-2, 25}), Is(Blue));
    EXPECT_THAT(At(image, {-2, -25}), Is(Red));
    EXPECT_THAT(At(image, {2, 25}), Is(Black));
}

TEST_F(DisplayTest, WhiteOnWhiteShowsNoSeamOrFringeAtAnyScale) {
    Picture& square = MakePicture({33, 47}, R"(<rect width="33" height="47" fill="#fff"/>)");
    square.border = {9, 9, 9, 9};
    const Picture& disc = MakePicture({50, 50}, R"(<circle cx="25" cy="25" r="20" fill="#fff"/>)");
    const auto draw = [&](Canvas& canvas) {
        // The boxes meet at 300.4 and 0.3, between pixels, where two edges that were each blended
        // with the black behind would leave a dark line.
        canvas.DrawPicture(square, {}, {-400.3f, 300.4f, 400, 700}, Fill::Tiled, {});
        canvas.DrawPicture(square, {}, {-400, 0.3f, 400, 300.4f}, Fill::Stretched, {});
        canvas.DrawPicture(square, {}, {-400, -300, 400, 0.3f}, Fill::Sliced, {});
        // Scaled by 0.9 about y -300, the top of this box lies at -300 + 1.8 = -298.2 and so
        // overlaps the box above, which ends at -300.
        canvas.DrawPicture(square, Affine::From({0.2f, -300}, {0.9f, 0.9f}), {-400, -500, 400, 2}, Fill::Tiled, {});
        canvas.DrawPicture(disc, Affine::From({}, {2.3f, 2.3f}, 20), {-90, -90, 90, 90}, Fill::Stretched, {});
    };
    for (const float scale : {0.73f, 1.f, 1.37f}) {
        // The smallest byte of the frame, alpha included, must be nearly 255. One darker pixel at
        // a join, between tiles or around the disc is enough to fail.
        EXPECT_GE(std::ranges::min(m_Display->Capture(draw, ScreenRect, scale).pixels), 253) << scale;
    }
}

TEST_F(DisplayTest, NineSliceBordersKeepTheirWidthUntilTheBoxIsTooSmall) {
    Picture& flag = MakeFlag();
    // The left border of 24 reaches past the flag's middle at 20, so the change from red to blue
    // lies inside it and tells at what scale the border is drawn.
    flag.border = {24, 0, 8, 0};
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        canvas.DrawPicture(flag, {}, {0, 0, 300, 40}, Fill::Sliced, {});
        canvas.DrawPicture(flag, {}, {0, 100, 16, 140}, Fill::Sliced, {});
    });
    EXPECT_THAT(At(image, {19, 20}), Is(Red));
    EXPECT_THAT(At(image, {20, 20}), Is(Blue));
    // The borders want 24 + 8 = 32 units and this box has 16, so both shrink by half: the left one
    // takes 12 and its colours change at 10 instead of 20.
    EXPECT_THAT(At(image, {8, 120}), Is(Red));
    EXPECT_THAT(At(image, {11, 120}), Is(Blue));
    EXPECT_THAT(At(image, {16, 120}), Is(Black));
}

TEST_F(DisplayTest, WhatLiesBehindALargePictureShowsThroughItsHoles) {
    const Picture& frame =
        MakePicture({600, 600}, R"(<path d="M0 0H600V600H0Z M100 100H300V300H100Z" fill-rule="evenodd" fill="#00f"/>)");
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        canvas.DrawRect({}, ScreenRect, Red);
        canvas.DrawPicture(frame, {}, Rect::Around({}, frame.size), Fill::Stretched, {});
    });
    // Walks the diagonal from the top left down to the bottom right, half a unit off the edges so
    // that no sample falls on one. The hole spans 100 to 300 of the picture's 600, counted from
    // its top left corner, which is -200 to 0 along this line. Beyond 300 lies the red background.
    for (float along = -309.5f; along < 310; ++along) {
        const bool isRed = std::abs(along) > 300 || (along > -200 && along < 0);
        ASSERT_THAT(At(image, {along, -along}), Is(isRed ? Red : Blue)) << along;
    }
}

TEST_F(DisplayTest, BlursAndDimsOnlyWhatLiesBehind) {
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        canvas.DrawBlurred([&] { canvas.DrawRect({}, {-320, -658, 0, 658}, White); }, 1);
        canvas.DrawRect({}, ScreenRect, Black.Faded(0.5f));
        canvas.DrawRect({}, {0, 200, 100, 300}, Red);
    });
    // In the corner the blur must not darken towards the edge of the screen, so white dimmed by
    // half gives 0.5. At x 0 the blur mixes white and black to 0.5, which the dimming turns into
    // 0.25.
    EXPECT_THAT(At(image, {-319, 657}), Is(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(image, {0, 0}), Is(Color{0.25f, 0.25f, 0.25f}));
    // Some white must have spread past the edge at x 0, while the red box drawn after the blur
    // stays sharp and undimmed there.
    EXPECT_GT(At(image, {8, 0}).r, 0.03f);
    EXPECT_THAT(At(image, {0, 250}), Is(Red));
}

// A blur of contents that hold still is shown again without drawing them, but never once anything that it is made of
// has changed, nor in a capture.
TEST_F(DisplayTest, ABlurThatHoldsStillIsKeptUntilWhatItIsMadeOfChanges) {
    int drawn = 0;
    uint64_t contents = 1;
    Color veil = Black.Faded(0.5f);
    Rect window{-200, -300, 200, 300};
    // Captures by reference, so a change to contents, veil or window takes effect in the next
    // frame.
    const Display::Drawing draw = [&](Canvas& canvas) {
        canvas.DrawBlurred([&] { ++drawn, canvas.DrawRect({}, ScreenRect, White); }, contents);
        canvas.DrawRect({}, ScreenRect, veil);
        canvas.DrawRect({}, window, Red);
    };
    // Tells whether the frame drew the blurred contents.
    const auto present = [&] {
        const int before = drawn;
        m_Display->Present(draw);
        return drawn > before;
    };

    int kept = 0;
    for (int frame = 0; frame < 30; ++frame) kept += !present();
    // Of 30 frames that hold still, at least 10 must reuse the blur and at least 10 must draw its
    // contents anew, so neither a blur that is never kept nor one that is kept for good passes.
    EXPECT_GE(kept, 10);
    EXPECT_LE(kept, 20);

    // Each change comes some frames after a new blur, so that one of them falls on a frame that would keep it.
    const Rect large = window;
    // The second and third change leave the contents number alone and touch only what is drawn
    // over the blur. They switch between two values, so each call makes the next frame differ from
    // the one before.
    const std::function<void()> changes[] = {
        [&] { ++contents; },
        [&] { veil.a = veil.a == 0.5f ? 0.6f : 0.5f; },
        [&] { window = window == large ? large.Grown(-50) : large; },
    };
    for (size_t change = 0; change < std::size(changes); ++change) {
        // A new contents number starts a new blur, and waits of 1 to 5 frames move the change to
        // different points in the rhythm by which a blur is kept.
        for (int wait = 1; wait <= 5; ++wait) {
            ++contents;
            for (int frame = 0; frame < wait; ++frame) present();
            changes[change]();
            EXPECT_TRUE(present()) << change << " " << wait;
        }
    }
    for (int frame = 0; frame < 5; ++frame) present();
    drawn = 0;
    // The frames just presented held still, yet a capture must draw the contents for itself.
    m_Display->Capture(draw);
    EXPECT_GT(drawn, 0);
}

TEST_F(DisplayTest, TextIsCentredAndItsOutlineNeverCoversAGlyph) {
    // Counts the pixels with full green, which only white ones have here: the outline is red and
    // the ground black. An outline laid over part of a neighbouring letter would lower the count
    // below that of the text without one.
    const auto whitePixels = [&](float outline) {
        const TextBlock text("HIH", {.size = 40, .outline = outline, .outlineColor = Red}, {200, 48});
        const Image image = m_Display->Capture([&](Canvas& canvas) { canvas.DrawText(text, {}, White); });
        EXPECT_THAT(At(image, {0, 13.5f}), Is(White));
        EXPECT_THAT(At(image, {0, -13.5f}), Is(White));
        EXPECT_THAT(At(image, {0, 22}), Is(outline > 0 ? Red : Black));
        int count = 0;
        for (size_t green = 1; green < image.pixels.size(); green += 4) count += image.pixels[green] == 255;
        return count;
    };
    EXPECT_EQ(whitePixels(12), whitePixels(0));
}

// Once it has held still for some frames, a text is drawn from one bitmap of it, which must look as its glyphs did,
// wherever it moves.
TEST_F(DisplayTest, ATextLooksTheSameGlyphByGlyphAndAsOneBitmap) {
    const TextBlock text("Ha[33ff66]lf[-] of 한글", {.size = 31, .outline = 5, .outlineColor = Blue.Faded(0.6f)},
                         {300, 48});
    const auto draw = [&](Vec2 at) {
        return m_Display->Capture([&](Canvas& canvas) {
            canvas.DrawRect({}, ScreenRect, Color{0.5f, 0.3f, 0.2f});
            canvas.DrawText(text, Affine::From(at), Color{1, 0.9f, 0.2f});
        });
    };
    const Image byGlyph = draw({10.3f, 7.6f});
    // The first capture is the reference, drawn glyph by glyph. The repeats in the same place hold
    // the text still until it is drawn as one bitmap, and the last place then moves that bitmap.
    std::vector<Vec2> places(Atlas::TextRhythm + 1, Vec2{10.3f, 7.6f});
    places.push_back({-40.6f, 101.2f});
    for (const Vec2 at : places) {
        const Image image = draw(at);
        // The text moves by whole pixels, from where its origin lies in the frame.
        const auto pixel = [&](float unit, float edge) { return static_cast<int>(std::floor(unit - edge + 0.5f)); };
        // With the left edge at -320, x 10.3 rounds to column 330 and -40.6 to 279, so dx is -51.
        // The subtraction for dy is turned round because rows count downwards: a text that moves
        // up lands in a smaller row.
        const int dx = pixel(at.x, ScreenRect.left) - pixel(10.3f, ScreenRect.left);
        const int dy = pixel(7.6f, ScreenRect.bottom) - pixel(at.y, ScreenRect.bottom);
        int differing = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const int fromX = x - dx, fromY = y - dy;
                // Pixels that came from outside the reference have nothing to be compared with.
                if (fromX < 0 || fromY < 0 || fromX >= image.width || fromY >= image.height) continue;
                for (int channel = 0; channel < 3; ++channel) {
                    const int now = image.pixels[4 * (y * image.width + x) + channel];
                    const int before = byGlyph.pixels[4 * (fromY * image.width + fromX) + channel];
                    // Up to two levels of difference pass as rounding.
                    differing += std::abs(now - before) > 2;
                }
            }
        }
        EXPECT_EQ(differing, 0) << at.x << " " << at.y;
    }
}

TEST_F(DisplayTest, PicturesComeBackAfterTheirTexturesWereGivenUp) {
    const Picture& flag = MakeFlag();
    // Draws the flag at thirty sizes, from that of the screen upwards, and frame 30 returns to the
    // size of frame 0, whose texture may have been given up by then.
    for (int frame = 0; frame <= 30; ++frame) {
        const Image image = m_Display->Capture(
            [&](Canvas& canvas) { canvas.DrawPicture(flag, {}, ScreenRect.Grown(frame % 30), Fill::Stretched, {}); });
        ASSERT_THAT(At(image, {100, 0}), Is(Blue)) << frame;
    }
}

// The pictures that a frame lacks are rasterised together, and the frame is recorded again with them.
TEST_F(DisplayTest, AFrameOfNewPicturesShowsThemAllAndInTheirOrder) {
    std::vector<const Picture*> pictures;
    for (int i = 0; i < 12; ++i) {
        pictures.push_back(
            &MakePicture({40, 40}, Format(R"(<path d="M0 0H40V40H0Z" fill="#{0}"/>)", i % 2 ? "f00" : "00f")));
    }
    const auto draw = [&](Canvas& canvas) {
        canvas.DrawRect({}, Rect::Around({0, 300}, {100, 100}), White);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Pictures 0, 3, 6 and 9 go to the upper row. In the lower one, boxes 60 wide stand as
            // little as 40 apart, so that some neighbours overlap and their order matters.
            const Vec2 centre{-250 + 40.f * i, i % 3 == 0 ? 300.f : 0.f};
            canvas.DrawPicture(*pictures[i], {}, Rect::Around(centre, {60, 60}), Fill::Stretched, {});
        }
        canvas.DrawPicture(*pictures[0], {}, Rect::Around({0, 300}, {20, 20}), Fill::Stretched, {});
    };
    const Image first = m_Display->Capture(draw);
    // The first capture met pictures that were not yet rasterised and the second finds them ready,
    // so both ways must give the same frame.
    EXPECT_EQ(first.pixels, m_Display->Capture(draw).pixels);
    EXPECT_THAT(At(first, {-250, 300}), Is(Blue));
    EXPECT_THAT(At(first, {-210, 0}), Is(Red));
    EXPECT_THAT(At(first, {180, 0}), Is(Red));
    EXPECT_THAT(At(first, {0, 300}), Is(Blue));
    // Picture 6 ends at y 330, so the white rectangle, recorded before all pictures, must still
    // show above it.
    EXPECT_THAT(At(first, {0, 340}), Is(White));
}

// A picture is read from its file when it is first rasterised, so one that has since changed on disk tells whether the
// frames before had rasterised it. What only lies behind opaque pictures is not rasterised until it shows, whether it
// is sharp or blurred.
TEST_F(DisplayTest, WhatOnlyLiesBehindOpaquePicturesIsRasterisedOnceItShows) {
    const Picture& wall = MakePicture({40, 40}, R"(<rect width="40" height="40" fill="#fff"/>)");
    const Picture& hidden = MakeFlag();
    const Picture& blurred = MakeFlag();
    const Picture& peeping = MakeFlag();
    const auto drawWall = [&](Canvas& canvas) {
        canvas.DrawPicture(wall, {}, Rect::Around({0, 300}, {300, 300}), Fill::Stretched, {});
    };
    // Shows the wall alone first, so that it is already rasterised when the next frame puts it in
    // front of the others.
    m_Display->Present(drawWall);
    m_Display->Present([&](Canvas& canvas) {
        canvas.DrawBlurred(
            [&] {
                canvas.DrawPicture(blurred, {}, Rect::Around({0, 300}, {100, 100}), Fill::Stretched, {});
            },
            1);
        canvas.DrawPicture(hidden, {}, Rect::Around({0, 300}, {100, 100}), Fill::Stretched, {});
        // The wall ends at x 150 and this box runs from 80 to 180, so 30 units of it show and it
        // has to be rasterised in this frame.
        canvas.DrawPicture(peeping, {}, Rect::Around({130, 300}, {100, 100}), Fill::Stretched, {});
        drawWall(canvas);
    });
    for (const Picture* picture : {&hidden, &blurred, &peeping}) {
        std::ofstream(picture->file)
            << R"(<svg width="40" height="40"><rect width="40" height="40" fill="#0f0"/></svg>)";
    }
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        canvas.DrawPicture(hidden, {}, Rect::Around({-200, -200}, {100, 100}), Fill::Stretched, {});
        canvas.DrawPicture(blurred, {}, Rect::Around({0, -200}, {100, 100}), Fill::Stretched, {});
        canvas.DrawPicture(peeping, {}, Rect::Around({200, -200}, {100, 100}), Fill::Stretched, {});
    });
    // The sampled points lie in the left halves, which are red in the flag. Green means that the
    // file was first read after it changed, red that the earlier raster is still in use.
    EXPECT_THAT(At(image, {-225, -200}), Is(Color{0, 1, 0}));
    EXPECT_THAT(At(image, {-25, -200}), Is(Color{0, 1, 0}));
    EXPECT_THAT(At(image, {175, -200}), Is(Red));
}

TEST_F(DisplayTest, TranslatesTheSystemsEvents) {
    using Kind = InputEvent::Kind;
    // Empties the queue first, since events left from opening the display would shift the exact
    // list expected below.
    m_Display->PollEvents();
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    const auto touch = [&](Uint32 type, SDL_FingerID finger) { push({.tfinger = {.type = type, .fingerId = finger}}); };
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 420, .y = 58}});
    // Fingers get the lowest free pointer number: 70 becomes 0 and 71 becomes 1, then 70 lifts and
    // 72 takes over the 0.
    touch(SDL_FINGERDOWN, 70);
    touch(SDL_FINGERDOWN, 71);
    touch(SDL_FINGERUP, 70);
    touch(SDL_FINGERDOWN, 72);
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // By default this signal ends the process, so the test can go on only if it is caught, and it
    // must come out as Quit.
    std::raise(SIGTERM);

    const std::vector<InputEvent> events = m_Display->PollEvents();
    // The right button leaves no entry, nor does the window being shown after it was restored,
    // which would otherwise be a second Resume.
    std::vector<std::pair<Kind, int>> seen;
    for (const InputEvent& event : events) seen.emplace_back(event.kind, event.pointer);
    constexpr int Mouse = InputEvent::Mouse;
    // Losing the focus lets go of all that is held.
    const decltype(seen) expected{{Kind::PointerDown, Mouse}, {Kind::PointerDown, 0},   {Kind::PointerDown, 1},
                                  {Kind::PointerUp, 0},       {Kind::PointerDown, 0},   {Kind::PointerCancel, Mouse},
                                  {Kind::PointerCancel, 0},   {Kind::PointerCancel, 1}, {Kind::Pause, Mouse},
                                  {Kind::Resume, Mouse},      {Kind::Quit, Mouse}};
    ASSERT_EQ(seen, expected);
    // Pixels count from the top left and units from the centre with y upwards: 420 - 320 = 100 and
    // 658 - 58 = 600.
    EXPECT_EQ(events[0].position, (Vec2{100, 600}));
}

TEST_F(DisplayTest, PastesTheClipboardAndKnowsTheKeysByTheirPlaces) {
    m_Display->PollEvents();
    ASSERT_EQ(SDL_SetClipboardText("pasted 달"), 0);
    const auto press = [](SDL_Scancode place, SDL_Keycode symbol, Uint16 modifiers) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place, symbol, modifiers, 0}}};
        SDL_PushEvent(&event);
    };
    press(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL);
    press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE);
    press(SDL_SCANCODE_W, SDLK_z, KMOD_NONE);  // Where W lies on a French keyboard.
    press(SDL_SCANCODE_Q, SDLK_a, KMOD_NONE);

    const std::vector<InputEvent> events = m_Display->PollEvents();
    // Four presses give three events, as the place of Q yields none although its symbol here is a.
    // The check is fatal because the lines below index the list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Text);
    EXPECT_EQ(events[0].text, "pasted 달");
    EXPECT_EQ(events[1].key, Key::Back);
    EXPECT_EQ(events[2].key, Key::W);
}

TEST_F(DisplayTest, APngHoldsEveryPixelOfTheFrame) {
    const Picture& flag = MakeFlag();
    const Image image = m_Display->Capture([&](Canvas& canvas) {
        canvas.DrawPicture(flag, {}, {-100, 100, 100, -100}, Fill::Stretched, {});
    });
    const std::string png = image.EncodePng();
    ASSERT_TRUE(png.starts_with("\x89PNG"));

    // The stream reads from png without copying it, so png has to outlive it. The final 1 makes
    // SDL_image close the stream.
    const SdlPtr<SDL_Surface> read(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    ASSERT_TRUE(read);
    // This format lays out bytes as red, green, blue and alpha on every platform, the order in
    // which the image is compared.
    const SdlPtr<SDL_Surface> decoded(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(decoded->w, image.width);
    ASSERT_EQ(decoded->h, image.height);
    for (int row = 0; row < image.height; ++row) {
        // SDL may pad its rows, so each starts a pitch after the last, while the image's rows
        // follow one another without gaps.
        const auto* bytes = static_cast<const uint8_t*>(decoded->pixels) + ptrdiff_t{row} * decoded->pitch;
        ASSERT_TRUE(std::equal(bytes, bytes + 4 * image.width, &image.pixels[size_t{4} * row * image.width])) << row;
    }
}

}  // namespace
