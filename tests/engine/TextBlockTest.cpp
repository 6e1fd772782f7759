/*
 * Checks how TextBlock fits text into a box by breaking lines, shrinking and cutting, and how it
 * reads colour markup, aligns text and places the caret. Most tests build a block and compare the
 * glyphs it lays out, which Shown turns back into a string. Box widths are measured with WidthOf
 * instead of being written as numbers, so the cases do not depend on the exact widths in the font.
 */
#include "engine/draw/TextBlock.h"

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/draw/TextLayout.h"

namespace {

// The glyphs that show, with "|" between the lines.
std::string Shown(const TextBlock& block) {
    // Blanks do not appear among the glyphs, so "one two" comes out as "onetwo". A change of pen.y
    // marks a new line.
    std::u32string text;
    const auto& glyphs = block.Lines().glyphs;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) text += U'|';
        text += glyphs[i].character;
    }
    return EncodeUtf8(text);
}

float WidthOf(std::string_view text, float size) {
    return TextBlock(text, {.size = size}, {10000, 100}).Bounds().Width();
}

TEST(TextBlock, BreaksLinesAsEachScriptDoes) {
    const struct {
        const char* text;
        const char* widest;
        const char* lines;
    } cases[] = {
        {"one two three", "one two", "onetwo|three"},
        {"one      two", "one ", "one|two"},
        {"a\nb c", "a b c d", "a|bc"},
        {"well-known", "well-kno", "well-|known"},
        {"勇者の旅立ち", "勇者の旅", "勇者の旅|立ち"},
        {"勇者の旅。次", "勇者の旅", "勇者の|旅。次"},
        {"勇者の「旅」", "勇者の「", "勇者の|「旅」"},
        {"カード1枚", "カード1", "カード|1枚"},
        {"용사 모험가들", "용사 모험가", "용사|모험가들"},
        {"00000000", "00000", "00000|000"},
    };
    for (const auto& [text, widest, lines] : cases) {
        // With minSize equal to size the text cannot shrink, so only the choice of break is
        // tested. That choice keeps a full stop off the start of a line, an opening bracket off
        // the end and a number with its counter. A run with no place to break, such as the zeros,
        // is split where the width ends.
        const TextBlock block(text, {.size = 20, .minSize = 20, .wraps = true}, {WidthOf(widest, 20) + 3, 200});
        EXPECT_EQ(Shown(block), lines);
        EXPECT_FALSE(block.Overflows()) << text;
    }
}

TEST(TextBlock, ShrinksBeforeBreakingAWordAndCutsOnlyAsALastResort) {
    const TextStyle style{.size = 30, .minSize = 16, .outline = 3, .wraps = true};
    // The box is as wide as the word at size 20, so 30 shrinks to 20 and the outline with it: 3 *
    // 20 / 30 = 2.
    const TextBlock shrunk("Achievements", style, {WidthOf("Achievements", 20), 200});
    EXPECT_EQ(Shown(shrunk), "Achievements");
    EXPECT_EQ(shrunk.Lines().size, 20);
    EXPECT_FLOAT_EQ(shrunk.Lines().outline, 2);

    // A line is 1.2 times the size high, so two lines at 30 need 72. A height of 50 leaves room
    // for less than 21.
    EXPECT_EQ(TextBlock("a\nb", style, {200, 72}).Lines().size, 30);
    EXPECT_LT(TextBlock("a\nb", style, {200, 50}).Lines().size, 24);

    for (const bool wraps : {false, true}) {
        const TextBlock cut("far too long a text for so small a box", {.wraps = wraps}, {100, 20});
        EXPECT_TRUE(cut.Overflows());
        EXPECT_THAT(Shown(cut), testing::MatchesRegex("fartoo[a-z]*\\.\\.\\."));
        EXPECT_LE(cut.Bounds().Width(), 100);
    }
}

TEST(TextBlock, MarkupNestsAndLeavesOtherBracketsAlone) {
    // Colours stack: the first [-] goes back from green to red, the second to none, and the
    // surplus third is ignored.
    const TextBlock block("a[FF0000]b[00ff00]c[-]d[-][-]e", {}, {500, 50});
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : block.Lines().glyphs) colors.push_back(glyph.color);
    const Color red{1, 0, 0};
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, Color{0, 1, 0}, red, std::nullopt));

    EXPECT_EQ(WithoutMarkup("[Knight] [12345] [FFFFFF]x[-] [FFFFFF"), "[Knight] [12345] x [FFFFFF");
    EXPECT_EQ(Shown(TextBlock("[FF0000]a[-]", {.hasMarkup = false}, {500, 50})), "[FF0000]a[-]");
}

TEST(TextBlock, AlignsKernsAndPlacesTheCaret) {
    const TextBlock block("가 \n나", {.size = 20, .horizontal = Align::Start, .vertical = Align::Start}, {200, 100});
    // The origin is the middle of the box, so its top is at 50. A line at size 20 is 24 high and
    // the caret stands at its middle: 50 - 12 = 38, and 38 - 24 = 14 on the next line.
    EXPECT_EQ(block.CaretPosition(0), (Vec2{-100, 38}));
    EXPECT_GT(block.CaretPosition(2).x, block.CaretPosition(1).x);
    EXPECT_EQ(block.CaretPosition(3), (Vec2{-100, 14}));
    // An index past the end gives the place after the last glyph.
    EXPECT_FLOAT_EQ(block.CaretPosition(99).x, block.Bounds().right);

    const Rect corner = TextBlock("x", {.horizontal = Align::End, .vertical = Align::End}, {200, 100}).Bounds();
    EXPECT_FLOAT_EQ(corner.right, 100);
    EXPECT_FLOAT_EQ(corner.bottom, -50);
    EXPECT_EQ(TextBlock("", {}, {200, 100}).CaretPosition(0), Vec2{});
    EXPECT_LT(WidthOf("To", 50), WidthOf("T", 50) + WidthOf("o", 50) - 1);
}

TEST(TextBlock, KnowsWhichGlyphsAreMissing) {
    EXPECT_FALSE(TextBlock("Größe 한글 日本語 简体\n\n", {}, {900, 200}).HasMissingGlyphs());
    EXPECT_TRUE(TextBlock("\U0001F600", {}, {900, 200}).HasMissingGlyphs());
}

}  // namespace
