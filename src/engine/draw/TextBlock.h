#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

enum class Align { Start, Centre, End };  // Left to right, or top to bottom.

struct TextStyle {
    float size = 24;
    float minSize = 16;  // A text that does not fit its box shrinks, but no further than this.
    float outline = 0;   // Width around the glyphs at full size; it shrinks with them.
    Color outlineColor;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    bool wraps = false;     // At blanks and between CJK characters. A line break in the text always breaks.
    bool hasMarkup = true;  // "[RRGGBB]" starts a colour and "[-]" ends it.
};

// A text broken into lines and fitted to a box. Making one measures glyphs and rasterises nothing.
class TextBlock {
public:
    TextBlock(std::string_view text, const TextStyle& style, Vec2 box);
    ~TextBlock();

    // What the lines cover, with the box centred on the origin.
    Rect Bounds() const;
    // Even at its smallest size the text does not fit.
    bool Overflows() const;
    bool HasMissingGlyphs() const;
    // Where a caret before that character stands (its middle), with the box centred on the origin.
    Vec2 CaretPosition(size_t character) const;

    struct Layout;
    const Layout& Lines() const { return *m_Layout; }

private:
    std::unique_ptr<Layout> m_Layout;
};

std::string WithoutMarkup(std::string_view text);

// Han characters are shaped differently from region to region. Affects the blocks made from now on.
enum class GlyphForms { Korean, Japanese, SimplifiedChinese, TraditionalChinese };
void SetGlyphForms(GlyphForms forms);
