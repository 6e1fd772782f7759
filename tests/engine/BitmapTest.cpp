#include "engine/draw/Bitmap.h"

#include <gmock/gmock.h>

namespace {

// Each pixel tells its column and row apart.
Bitmap Numbered(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = {uint8_t(x), uint8_t(y), 0, 255};
    }
    return bitmap;
}

// The columns and rows of the source that each pixel of a cut came from, row by row.
std::vector<std::pair<int, int>> Sources(const Bitmap& cut) {
    std::vector<std::pair<int, int>> sources;
    for (const Bitmap::Pixel& pixel : cut.pixels) sources.emplace_back(pixel.r, pixel.g);
    return sources;
}

// A cut repeats the edge wherever it reaches outside, on every side and however far.
TEST(BitmapTest, ACutRepeatsTheEdgeWhereItReachesOutside) {
    using Sourced = std::vector<std::pair<int, int>>;
    const Bitmap bitmap = Numbered(3, 2);
    const struct {
        Rect area;  // From the bottom left corner.
        Sourced expected;
    } cases[] = {
        {{1, 0, 3, 1}, {{1, 1}, {2, 1}}},
        {{-1, -1, 4, 3}, {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0},  //
                          {0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0},  //
                          {0, 1}, {0, 1}, {1, 1}, {2, 1}, {2, 1},  //
                          {0, 1}, {0, 1}, {1, 1}, {2, 1}, {2, 1}}},
        {{-3, 0, -1, 1}, {{0, 1}, {0, 1}}},
        {{4, 1, 6, 2}, {{2, 0}, {2, 0}}},
    };
    for (const auto& [area, expected] : cases) {
        const Bitmap cut = bitmap.Cut(area);
        EXPECT_EQ(cut.width, int(area.Width()));
        EXPECT_EQ(Sources(cut), expected) << area.left << "," << area.bottom;
    }
}

}  // namespace
