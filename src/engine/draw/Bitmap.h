#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Picture.h"

// Pixels on their way to a texture, top row first. The colour is multiplied by the alpha, so that filtering leaves
// no fringes.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // A part of a bitmap in which something shows, in pixels from the bottom left corner.
    struct Patch {
        Rect area;
        bool isOpaque = false;
    };

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}
    explicit Bitmap(const Image& image);

    // The picture stretched to exactly this size. One that cannot be drawn is logged and comes out blank.
    static Bitmap Rasterise(const Picture& picture, int width, int height);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    void DrainColor();
    // For the renderers that cannot blend multiplied colours.
    void DivideByAlpha();

    // What is not blank, with one pixel around it for the filter to fade into.
    Rect VisibleArea() const;
    // Few rectangles that cover all that shows in the area, with the large opaque ones told apart.
    std::vector<Patch> Patches(const Rect& area) const;
    // The same for each of the parts into which these lines cut the area, leaving out those that are blank.
    std::vector<Patch> Patches(const Rect& area, std::span<const float> columns, std::span<const float> rows) const;
    // A copy of the area. Where that reaches outside, the edge is repeated.
    Bitmap Cut(const Rect& area) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
