#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

// A drawing under resources/art. Knowing of it costs nothing; a canvas rasterises it when it is first drawn.
struct Picture {
    // Widths of the edges that a nine-slice piece never stretches.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    // A sprite, by its file name without folder or ending. Null when there is none.
    static const Picture* FindSprite(std::string_view name);
    // A model's piece, by its path from art/parts. Null when there is none.
    static const Picture* FindPart(std::string_view path);

    // Every sprite, in the order of the files' paths.
    static std::vector<const Picture*> AllSprites();

    bool IsSliced() const { return border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0; }
    // Where a nine-slice bitmap of so many pixels is cut, from its bottom left corner: along each axis its start, the
    // two cuts and its end.
    std::pair<std::array<float, 4>, std::array<float, 4>> SliceLines(Vec2 pixels) const;

    std::string name;
    std::filesystem::path file;
    Vec2 size;  // Natural size in units.
    Border border;
    Vec2 viewOrigin;  // The top left corner and the size in the drawing's own coordinates.
    Vec2 viewSize;
};

// Pixels in memory: red, green, blue and alpha bytes, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // The bytes of a PNG file; empty when the image is.
    std::string EncodePng() const;
};
