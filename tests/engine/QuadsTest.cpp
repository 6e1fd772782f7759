#include "engine/draw/Quads.h"

#include <gmock/gmock.h>

#include <random>

namespace {

constexpr int Side = 24;

// Stands for textures: the batcher only ever compares them.
SDL_Texture* TextureNumber(int number) {
    return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(number + 1) * 16);
}

// For each pixel of a small frame, the quads that cover it, back to front. Quads are told apart by their colours.
std::vector<std::vector<float>> CoverOf(const std::vector<Quad>& quads) {
    std::vector<std::vector<float>> pixels(Side * Side);
    for (const Quad& quad : quads) {
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                if (quad.area.Contains(Vec2{x + 0.5f, y + 0.5f})) pixels[y * Side + x].push_back(quad.color.r);
            }
        }
    }
    return pixels;
}

int BatchesOf(const std::vector<Quad>& quads) {
    int batches = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        batches += i == 0 || quads[i].texture != quads[i - 1].texture || quads[i].blend != quads[i - 1].blend;
    }
    return batches;
}

// Whatever is moved, every pixel is still covered by the same quads in the same order, so blending gives the same.
TEST(QuadsTest, GatheringKeepsTheOrderOfWhatOverlapsAndSavesBatches) {
    std::mt19937 random(7);
    const auto number = [&](int below) { return std::uniform_int_distribution(0, below - 1)(random); };
    int before = 0;
    int after = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<Quad> quads;
        const int count = 1 + number(40);
        for (int i = 0; i < count; ++i) {
            const float left = float(number(Side)), bottom = float(number(Side));
            const Rect area{left, bottom, left + 1 + number(8), bottom + 1 + number(8)};
            quads.push_back({.area = area,
                             .texture = TextureNumber(number(3)),
                             .color = {float(i), 0, 0},
                             .blend = number(4) == 0 ? Blend::Replace : Blend::Over});
        }
        std::vector<Quad> gathered = quads;
        GatherAlike(gathered);
        ASSERT_EQ(gathered.size(), quads.size());
        ASSERT_EQ(CoverOf(gathered), CoverOf(quads)) << round;
        before += BatchesOf(quads);
        after += BatchesOf(gathered);
    }
    EXPECT_LT(after, before * 3 / 4);
}

TEST(QuadsTest, AQuadMovesPastWhatItOnlyTouchesButNotPastWhatItOverlaps) {
    const auto quad = [](int texture, const Rect& area) {
        return Quad{.area = area, .texture = TextureNumber(texture)};
    };
    std::vector<Quad> touching{quad(0, {0, 0, 4, 4}), quad(1, {4, 0, 8, 4}), quad(0, {0, 4, 4, 8})};
    GatherAlike(touching);
    EXPECT_EQ(BatchesOf(touching), 2);
    EXPECT_EQ(touching[1].area, (Rect{0, 4, 4, 8}));

    std::vector<Quad> overlapping{quad(0, {0, 0, 4, 4}), quad(1, {3, 3, 8, 8}), quad(0, {3.5f, 3.5f, 6, 6})};
    GatherAlike(overlapping);
    EXPECT_EQ(BatchesOf(overlapping), 3);
}

}  // namespace
