#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/draw/TextBlock.h"

// The game's one typeface, in one region's forms. Lengths are in ems unless they say otherwise.
class Font {
public:
    // A white glyph, and where its bottom left corner lies from the pen, in pixels.
    struct Glyph {
        Bitmap bitmap;
        Vec2 corner;
    };

    // The middle of capitals and of CJK characters, above the baseline.
    static constexpr float Middle = 0.37f;

    static Font& Of(GlyphForms forms);
    ~Font();

    bool Has(char32_t character);
    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);

    // In pixels: the size, how far the shape is grown all round, and how far right of a pixel's edge the pen stands.
    Glyph Rasterise(char32_t character, float size, float growth, float shift);

private:
    explicit Font(GlyphForms forms);

    struct Face;
    std::unique_ptr<Face> m_Face;
};
