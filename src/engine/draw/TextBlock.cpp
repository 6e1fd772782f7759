/*
 * Turns a string into placed glyphs and caret positions that fit a box. The constructor reads the
 * characters and their colours, measures them in ems, tries sizes until the broken lines fit, and
 * then places the lines that can be shown, in units with the box centred on the origin and y
 * pointing up. Measuring must come before fitting, since it sets both the advances and the places
 * where a line may start. As ems do not depend on the text size, one measuring serves each size
 * that is tried.
 */
#include "engine/draw/TextBlock.h"

#include <atomic>
#include <span>

#include "engine/base/Strings.h"
#include "engine/draw/Font.h"
#include "engine/draw/LineBreaks.h"
#include "engine/draw/TextLayout.h"

namespace {

constexpr float LineHeight = 1.2f;
// The room between lines need not fit above the first and below the last.
constexpr float Leading = LineHeight - 1;
constexpr float ShrinkStep = 1;
// Keeps rounding from refusing a text that fits exactly. It is added to a width in ems and to a
// count of lines.
constexpr float Tolerance = 0.01f;
// The typeface's own ellipsis stands at half height, which looks wrong after Latin letters.
constexpr char32_t Dot = U'.';
constexpr int EllipsisDots = 3;

std::atomic<GlyphForms> glyphForms = GlyphForms::Korean;

// From here to the placing of the lines, lengths are in ems.
struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    float advance = 0;
    bool mayStartLine = false;
};

struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;  // Without the blanks at its end.
};

std::optional<Color> ColorTag(std::u32string_view text) {
    constexpr size_t Digits = 6;
    if (text.size() < Digits + 2 || text[0] != U'[' || text[Digits + 1] != U']') return std::nullopt;
    const std::string digits = EncodeUtf8(text.substr(1, Digits));
    // Six characters that encode to more than six bytes are not all ASCII, so they cannot be hex
    // digits.
    return digits.size() == Digits ? Color::FromHex(digits) : std::nullopt;
}

std::vector<Character> ReadCharacters(std::string_view text, bool hasMarkup) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Character> characters;
    characters.reserve(codes.size());
    // A stack, so that "[-]" returns to the colour around it: in "[FF0000]a[00FF00]b[-]c" the c
    // has the colour of the a again.
    std::vector<Color> colors;
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::u32string_view rest = std::u32string_view(codes).substr(i);
        if (const auto color = hasMarkup ? ColorTag(rest) : std::nullopt) {
            colors.push_back(*color);
            // Goes to the closing bracket, and the loop's own step goes past it: 7 and then 1 for
            // the 8 characters of a colour tag.
            i += rest.find(U']');
        } else if (hasMarkup && rest.starts_with(U"[-]")) {
            // With no colour open the tag is still swallowed, and nothing else changes.
            if (!colors.empty()) colors.pop_back();
            i += rest.find(U']');
        } else {
            characters.push_back({codes[i], colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return characters;
}

void Measure(std::span<Character> characters, Font& font, bool wraps) {
    for (size_t i = 0; i < characters.size(); ++i) {
        Character& character = characters[i];
        // Control characters such as a line break keep an advance of 0.
        if (character.code >= U' ') character.advance = font.Advance(character.code);
        if (i == 0) continue;
        // Kerning goes into the advance of the character before, so that a plain sum of advances
        // gives the pen's position.
        characters[i - 1].advance += font.Kerning(characters[i - 1].code, character.code);
        character.mayStartLine = wraps && MayBreakBetween(characters[i - 1].code, character.code);
    }
}

// The longest line from `first` on that fits, or else the shortest that there can be.
Line NextLine(std::span<const Character> characters, size_t first, float room, bool breaksWords) {
    Line line{first, first};
    std::optional<Line> lastBreak;
    for (float pen = 0; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end) {
        const Character& character = characters[line.end];
        // `line` still ends before this character, so it is the line to go back to. With a room of
        // 5, advances of 1 and a break allowed before the d, "abc defg" overruns at the e and
        // gives "abc " with a width of 3.
        if (character.mayStartLine && line.width > 0) lastBreak = line;
        pen += character.advance;
        // Blanks may hang over the edge: they move the pen, but neither force a break nor count in
        // the width.
        if (IsBlank(character.code)) continue;
        if (pen > room && lastBreak) return *lastBreak;
        // The width check makes the line take something visible first. An empty line here would
        // leave BreakLines at the same place for ever.
        if (pen > room && breaksWords && line.width > 0) break;
        line.width = pen;
    }
    return line;
}

// Gives at least one line, even for no characters, and a line break at the very end adds an empty
// one. A line that ended by wrapping has no line break to skip.
std::vector<Line> BreakLines(std::span<const Character> characters, float room, bool breaksWords) {
    std::vector<Line> lines;
    for (size_t first = 0;;) {
        lines.push_back(NextLine(characters, first, room, breaksWords));
        first = lines.back().end;
        if (first == characters.size()) return lines;
        if (characters[first].code == U'\n') ++first;
    }
}

// A text broken into lines at one size.
struct Fitting {
    // Members are initialised in the order of their declaration, which matters as room needs size
    // and lines needs room. Two lines take 2 * 1.2 - 0.2 = 2.2 ems, so a box 44 high holds two at
    // size 20: floor(1.83 + 0.17 + 0.01) = 2.
    Fitting(std::span<const Character> characters, Vec2 box, float textSize, bool breaksWords)
        : size(textSize),
          room(box.x / size + Tolerance),
          mostLines(std::floor(box.y / size / LineHeight + Leading / LineHeight + Tolerance)),
          lines(BreakLines(characters, room, breaksWords)) {}

    bool Fits() const { return lines.size() <= mostLines && std::ranges::max(lines, {}, &Line::width).width <= room; }

    float size;
    float room;
    float mostLines;
    std::vector<Line> lines;
};

// With size 24 and minSize 16 this tries 24 down to 17 without splitting words, then settles for
// 16, where a wrapping text may be split inside a word. That last fitting is returned whether it
// fits or not. ShrinkStep as the lower limit keeps the size, by which the box is divided, above 0.
Fitting Fit(std::span<const Character> characters, const TextStyle& style, Vec2 box) {
    const float smallest = std::max(ShrinkStep, std::min(style.minSize, style.size));
    for (float size = style.size; size > smallest; size -= ShrinkStep) {
        if (Fitting fitting(characters, box, size, false); fitting.Fits()) return fitting;
    }
    return {characters, box, smallest, style.wraps};
}

// Takes characters off the end of the line until it fits the room.
void Shorten(Line& line, std::span<const Character> characters, float room) {
    const size_t end = line.end;
    line = {line.first, line.first};
    float pen = 0;
    // A blank is kept only once something visible after it fits too, so the ellipsis follows
    // directly on a glyph. If not even the first character fits, the line is left empty with a
    // width of 0.
    for (size_t i = line.first; i < end && (pen += characters[i].advance) <= room; ++i) {
        if (!IsBlank(characters[i].code)) line = {line.first, i + 1, pen};
    }
}

// Where something of this length starts, from the start of a room that is centred on 0.
float AlignedStart(Align align, float length, float room) {
    // In a room of 100, a length of 40 starts at -50, -20 or 10.
    switch (align) {
        case Align::Start: return -room / 2;
        case Align::Centre: return -length / 2;
        case Align::End: return room / 2 - length;
    }
    return 0;
}

// `start` is the left end of the line's middle.
void Place(TextBlock::Layout& layout, std::span<const Character> characters, const Line& line, bool isCut, Vec2 start) {
    const Vec2 toBaseline{0, -Font::Middle * layout.size};
    Vec2 pen = start;
    // Makes the index of a caret equal that of its character. After a wrapped line this drops the
    // end caret, whose index now belongs to the first character of this line. After a cut line it
    // fills in for the characters left out, with the last caret's position.
    layout.carets.resize(line.first, layout.carets.empty() ? pen : layout.carets.back());
    for (const Character& character : characters.subspan(line.first, line.end - line.first)) {
        layout.carets.push_back(pen);
        if (!IsBlank(character.code)) layout.glyphs.push_back({character.code, pen + toBaseline, character.color});
        pen.x += character.advance * layout.size;
    }
    layout.carets.push_back(pen);
    if (!isCut) return;
    const auto color = line.end > line.first ? characters[line.end - 1].color : std::nullopt;
    for (int i = 0; i < EllipsisDots; ++i, pen.x += layout.font->Advance(Dot) * layout.size) {
        layout.glyphs.push_back({Dot, pen + toBaseline, color});
    }
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box) : m_Layout(std::make_unique<Layout>()) {
    // Read once, so that a change of forms meanwhile cannot mix two fonts in one block.
    Font& font = Font::Of(glyphForms);
    std::vector<Character> characters = ReadCharacters(text, style.hasMarkup);
    Measure(characters, font, style.wraps);
    const Fitting fitting = Fit(characters, style, box);

    Layout& layout = *m_Layout;
    static std::atomic<uint64_t> serials = 0;
    // The first serial is 1, as 0 is what a layout has before it is filled. The outline shrinks by
    // the same factor as the text: 2 at size 24 becomes 1.5 at size 18.
    layout = {++serials, &font, fitting.size, style.outline * fitting.size / std::max(style.size, ShrinkStep),
              style.outlineColor};
    // An empty text still has one empty line, which must not count as overflowing a very low box.
    layout.overflows = !characters.empty() && !fitting.Fits();
    layout.hasMissingGlyphs = std::ranges::any_of(
        characters, [&](const Character& character) { return !IsBlank(character.code) && !font.Has(character.code); });

    // One line is shown even in a box too low for it. The upper limit is at least 1 because
    // BreakLines gives at least one line.
    const auto shownLines = static_cast<size_t>(std::clamp<float>(fitting.mostLines, 1, fitting.lines.size()));
    const float lineHeight = LineHeight * layout.size;
    float top = -AlignedStart(style.vertical, shownLines * lineHeight, box.y);
    for (size_t i = 0; i < shownLines; ++i, top -= lineHeight) {
        Line line = fitting.lines[i];
        // A line is cut when it is too wide itself, or when it is the last one shown and text
        // follows that is not.
        const bool isCut = line.width > fitting.room || (i + 1 == shownLines && shownLines < fitting.lines.size());
        if (isCut) {
            const float ellipsis = EllipsisDots * font.Advance(Dot);
            Shorten(line, characters, fitting.room - ellipsis);
            line.width += ellipsis;
        }
        const float width = line.width * layout.size;
        const float left = AlignedStart(style.horizontal, width, box.x);
        Place(layout, characters, line, isCut, {left, top - lineHeight / 2});
        const Rect covered{left, top - lineHeight, left + width, top};
        layout.bounds = i == 0 ? covered : layout.bounds.Union(covered);
    }
}

// Defined here, where Layout is a complete type, as unique_ptr needs that to delete it.
TextBlock::~TextBlock() = default;

Rect TextBlock::Bounds() const {
    return m_Layout->bounds;
}

bool TextBlock::Overflows() const {
    return m_Layout->overflows;
}

bool TextBlock::HasMissingGlyphs() const {
    return m_Layout->hasMissingGlyphs;
}

Vec2 TextBlock::CaretPosition(size_t character) const {
    // Indices count characters without markup. One beyond the end, or in lines that are not shown,
    // gets the last caret; there is at least one, since each placed line adds its end.
    return m_Layout->carets[std::min(character, m_Layout->carets.size() - 1)];
}

std::string WithoutMarkup(std::string_view text) {
    std::u32string plain;
    for (const Character& character : ReadCharacters(text, true)) plain += character.code;
    return EncodeUtf8(plain);
}

void SetGlyphForms(GlyphForms forms) {
    glyphForms = forms;
}
