#include "engine/draw/Atlas.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <pthread.h>

#include <fstream>
#include <list>

#include "engine/base/Format.h"
#include "support/TemporaryFolder.h"

namespace {

// A large square has a texture of its own, with a pixel of margin on each side.
constexpr Vec2 Large{1000, 1000};
constexpr size_t LargeBytes = 1002 * 1002 * 4;
constexpr Vec2 Small{400, 400};

// Every thread started meanwhile fails, as where the system lets no more start: each asks for a stack larger than any
// address space.
class NoNewThreads {
public:
    NoNewThreads() {
        pthread_getattr_default_np(&m_Before);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, size_t{1} << 46);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    ~NoNewThreads() {
        pthread_setattr_default_np(&m_Before);
        pthread_attr_destroy(&m_Before);
    }

private:
    pthread_attr_t m_Before;
};

class AtlasTest : public testing::Test {
protected:
    const Picture& MakeSquare() { return MakePicture({10, 10}, R"(<path d="M0 0H10V10H0Z" fill="#f00"/>)"); }

    const Picture& MakePicture(Vec2 size, std::string_view shapes, Picture::Border border = {}) {
        const auto file = m_Folder.Path() / Format("{0}.svg", m_Pictures.size());
        std::ofstream(file) << Format(R"(<svg width="{0}" height="{1}">{2}</svg>)", size.x, size.y, shapes);
        return m_Pictures.emplace_back(Picture{.file = file, .size = size, .border = border, .viewSize = size});
    }

    TemporaryFolder m_Folder;
    std::list<Picture> m_Pictures;
    SdlPtr<SDL_Surface> m_Surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPtr<SDL_Renderer> m_Renderer{SDL_CreateSoftwareRenderer(m_Surface.get())};
    Atlas m_Atlas{m_Renderer.get()};
};

// Pictures drawn in the last frame would only be rasterised again in the next, so they may overrun the budget a
// little; what was drawn before goes first, and a frame that needs far more than the budget is cut down to it.
TEST_F(AtlasTest, TrimsTheStalestFirstAndKeepsWhatTheLastFrameDrewWhenItNearlyFits) {
    ASSERT_TRUE(m_Renderer);
    const Picture& stale = MakeSquare();
    const Picture& large = MakeSquare();
    const Picture& small = MakeSquare();
    m_Atlas.Get(stale, Large, false);
    m_Atlas.Trim(LargeBytes);
    m_Atlas.Get(large, Large, false);
    m_Atlas.Get(small, Small, false);
    m_Atlas.Trim(LargeBytes);
    EXPECT_FALSE(m_Atlas.Has(stale, Large, false));
    EXPECT_TRUE(m_Atlas.Has(large, Large, false));
    EXPECT_TRUE(m_Atlas.Has(small, Small, false));

    // Now the last frame drew all three, twice what the budget allows: only one of the large ones goes.
    m_Atlas.Get(stale, Large, false);
    m_Atlas.Get(large, Large, false);
    m_Atlas.Get(small, Small, false);
    const auto countKept = [&] {
        return m_Atlas.Has(stale, Large, false) + m_Atlas.Has(large, Large, false) + m_Atlas.Has(small, Small, false);
    };
    m_Atlas.Trim(LargeBytes);
    EXPECT_EQ(countKept(), 2);
    EXPECT_TRUE(m_Atlas.Has(small, Small, false));

    // A frame that draws none of them leaves them stale, and then they must fit the budget.
    m_Atlas.Trim(LargeBytes);
    EXPECT_EQ(countKept(), 1);
}

// A blur that is kept draws what lies behind it only every few frames, which must not be rasterised anew each time.
TEST_F(AtlasTest, KeepsWhatTheLastFewFramesDrewWhenItNearlyFits) {
    ASSERT_TRUE(m_Renderer);
    const Picture& behind = MakeSquare();
    const Picture& front = MakeSquare();
    m_Atlas.Get(behind, Large, false);
    m_Atlas.Get(front, Small, false);
    for (int frame = 0; frame < 3; ++frame) {
        m_Atlas.Trim(LargeBytes, 3);
        m_Atlas.Get(front, Small, false);
    }
    EXPECT_TRUE(m_Atlas.Has(behind, Large, false));
    m_Atlas.Trim(LargeBytes, 3);
    EXPECT_FALSE(m_Atlas.Has(behind, Large, false)) << "once it is older than that, it goes";
}

// Pictures that would be rasterised side by side, each in bands side by side, and the glyphs lettered beside them,
// are rasterised on this thread alone where no other can start.
TEST_F(AtlasTest, RasterisesOnThisThreadWhereNoOtherCanStart) {
    ASSERT_TRUE(m_Renderer);
    const std::vector<const Picture*> pictures{&MakeSquare(), &MakeSquare(), &MakeSquare()};
    for (const Picture* picture : pictures) m_Atlas.Want(*picture, Large, false);
    Font& font = Font::Of(GlyphForms::Korean);
    const std::u32string letters = U"A한";
    for (const char32_t letter : letters) EXPECT_EQ(m_Atlas.Get(font, letter, 30, 0, 0), nullptr) << "not yet";
    {
        const NoNewThreads refused;
        ASSERT_TRUE(m_Atlas.RasteriseWanted());
    }
    EXPECT_FALSE(m_Atlas.RasteriseWanted()) << "nothing is left over";
    for (const Picture* picture : pictures) EXPECT_TRUE(m_Atlas.Has(*picture, Large, false));
    for (const char32_t letter : letters) {
        const Atlas::Entry* entry = m_Atlas.Get(font, letter, 30, 0, 0);
        ASSERT_NE(entry, nullptr);
        const Font::Glyph glyph = font.Rasterise(letter, 30, 0, 0);
        EXPECT_EQ(entry->visible, Affine::From(glyph.corner).Apply(glyph.bitmap.VisibleArea()))
            << "as the typeface draws it";
    }
}

// Only a text that is drawn alike in frames running is made one bitmap, and only once. Texts are made so together, in
// one frame of a few.
TEST_F(AtlasTest, MakesATextOneBitmapOnceItIsDrawnInFramesRunning) {
    ASSERT_TRUE(m_Renderer);
    // Enough for the page that the texts share.
    constexpr size_t Budget = size_t{64} << 20;
    int made = 0;
    const auto compose = [&] {
        ++made;
        Bitmap bitmap(4, 2);
        for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, 255};
        return Font::Glyph{bitmap, {-2, -1}};
    };
    const auto get = [&](uint64_t serial, Color color = {}) { return m_Atlas.GetText(serial, 20, color, compose); };
    // Gives the frames that it took for each text, drawn in every frame from the one after the last, to be one entry.
    const auto framesUntilWhole = [&](const std::vector<uint64_t>& serials) {
        std::vector<int> frames(serials.size(), 0);
        for (int frame = 1; frame <= 2 * Atlas::TextRhythm; ++frame) {
            m_Atlas.Trim(Budget);
            for (size_t i = 0; i < serials.size(); ++i) {
                if (get(serials[i]) != nullptr && frames[i] == 0) frames[i] = frame;
            }
        }
        return frames;
    };

    EXPECT_EQ(get(1), nullptr);
    EXPECT_EQ(get(1), nullptr);
    const int frames = framesUntilWhole({1})[0];
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, Atlas::TextRhythm);
    const Atlas::Entry* entry = get(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->visible, (Rect{-2, -1, 2, 1}));
    EXPECT_EQ(get(1), entry);
    EXPECT_EQ(made, 1);

    // Texts that began in different frames are made in the same one.
    m_Atlas.Trim(Budget);
    EXPECT_EQ(get(2), nullptr);
    m_Atlas.Trim(Budget);
    EXPECT_EQ(get(2), nullptr);
    EXPECT_EQ(get(3), nullptr);
    const std::vector<int> together = framesUntilWhole({2, 3});
    EXPECT_NE(together[0], 0);
    EXPECT_EQ(together[0], together[1]);
    EXPECT_EQ(made, 3);

    // Another colour is another bitmap; and a text that skipped a frame starts over, even when the next one makes
    // texts. Those two were made in a frame that does, so the frames that do are known from it.
    EXPECT_EQ(get(1, {1, 0, 0}), nullptr);
    const auto makesTexts = [&](int frame) { return (frame - together[0]) % Atlas::TextRhythm == 0; };
    for (int frame = 2 * Atlas::TextRhythm + 1; frame <= 4 * Atlas::TextRhythm; ++frame) {
        m_Atlas.Trim(Budget);
        if (!makesTexts(frame + 1)) {
            EXPECT_EQ(get(4), nullptr) << frame;
        }
    }
    EXPECT_EQ(made, 3);
}

// A nine-slice picture is stretched piece by piece, so each piece is told apart: an opaque middle stays opaque however
// large it is drawn, and a blank one is not drawn at all.
TEST_F(AtlasTest, PatchesANineSlicePicturePieceByPiece) {
    ASSERT_TRUE(m_Renderer);
    constexpr Vec2 Size{48, 48};
    constexpr Picture::Border Border{12, 12, 12, 12};
    constexpr Rect Middle{12, 12, 36, 36};
    const Picture& panel = MakePicture(Size, R"(<rect width="48" height="48" rx="10" fill="#f00"/>)", Border);
    const Picture& frame =
        MakePicture(Size, R"(<path d="M0 0H48V48H0Z M6 6H42V42H6Z" fill-rule="evenodd" fill="#00f"/>)", Border);

    const std::vector<Bitmap::Patch>& panelPatches = m_Atlas.Get(panel, Size, false).patches;
    const auto coversMiddle = [&](const Bitmap::Patch& patch) { return patch.area.Contains(Middle); };
    ASSERT_EQ(std::ranges::count_if(panelPatches, coversMiddle), 1);
    EXPECT_TRUE(std::ranges::find_if(panelPatches, coversMiddle)->isOpaque);
    EXPECT_FALSE(std::ranges::find_if(panelPatches, [](const auto& patch) { return patch.area.left == 0; })->isOpaque);

    // Together the patches still cover every pixel that shows.
    const std::vector<Bitmap::Patch>& framePatches = m_Atlas.Get(frame, Size, false).patches;
    EXPECT_TRUE(std::ranges::none_of(framePatches, [&](const auto& patch) { return patch.area.Overlaps(Middle); }));
    for (const Vec2 shown : {Vec2{1, 1}, Vec2{24, 3}, Vec2{46, 24}, Vec2{24, 45}}) {
        EXPECT_TRUE(std::ranges::any_of(framePatches, [&](const auto& patch) { return patch.area.Contains(shown); }))
            << shown.x << ", " << shown.y;
    }
}

}  // namespace
