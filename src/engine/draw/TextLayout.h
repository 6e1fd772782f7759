#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/TextBlock.h"

class Font;

// Lengths are units, with the box centred on the origin.
struct TextBlock::Layout {
    struct Glyph {
        char32_t character = 0;
        Vec2 pen;                    // On the baseline.
        std::optional<Color> color;  // From markup.
    };

    uint64_t serial = 0;  // No two layouts of a run share one, so what is made of a layout may be known by it.
    Font* font = nullptr;
    float size = 0;  // After shrinking, as is the outline.
    float outline = 0;
    Color outlineColor;
    std::vector<Glyph> glyphs;  // Blanks have none.
    std::vector<Vec2> carets;   // One before each character, and one at the end.
    Rect bounds;
    bool overflows = false;
    bool hasMissingGlyphs = false;
};
