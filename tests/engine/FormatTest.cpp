/*
 * Pins the texts that numbers and patterns turn into, and how parsing, conversion and UTF-8
 * decoding treat input that is malformed or out of range.
 */
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

TEST(Format, ShowsNumbersAsTheWireAndTheScreenExpect) {
    // Halves round away from zero, so 0.25 gives 0.3, and a zero loses its minus sign. 3725.0625
    // seconds are 1 hour, 2 minutes and 5.0625 seconds: m shows the minutes within the hour, and
    // fff rounds 62.5 ms to 063.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(2e7f), "2E+07"},
        {ToText(1234567.f), "1234567"},
        {ToText(0.1f), "0.1"},
        {ToText(0.00001f), "1E-05"},
        {ToText(-0.f), "0"},
        {ToText(1800500400.125), "1800500400.125"},
        {ToText(INT64_MIN), "-9223372036854775808"},
        {Format("{0:N0}", INT64_MAX), "9,223,372,036,854,775,807"},
        {Format("{0:N0} {1:N0} {2:N0}", -123456, 999.5f, -0.4), "-123,456 1,000 0"},
        {Format("{0:F1} {1:F1}", 10.f, 0.25), "10.0 0.3"},
        {Format("{0}:{1:00}", 3, 7), "3:07"},
        {Format(R"({0:m\:ss} {0:m\:ss\.fff})", Duration{3725.0625}), "2:05 2:05.063"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(Format, NeverReadsAnArgumentAsAPatternAndKeepsWhatItCannotFill) {
    // The "{0}" that is put in for {1} stays as it is instead of becoming 5.
    EXPECT_EQ(Format("{1} {0} {2} {x} {0:Q} {", 5, "{0}"), "{0} 5 {2} {x} {0:Q} {");
}

TEST(Numbers, ParsingIsWholeAndConversionsSaturate) {
    EXPECT_EQ(Parse<float>("2E+07"), 2e7f);
    EXPECT_EQ(Parse<int>(" +7 "), 7);
    for (const char* text : {"", "7x", "1.5", "2147483648", "+-1"}) EXPECT_EQ(Parse<int>(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e99"}) EXPECT_EQ(Parse<float>(text), std::nullopt) << text;

    EXPECT_EQ(ToInt(-12.9), -12);
    EXPECT_EQ(ToInt(1e10), INT32_MAX);
    EXPECT_EQ(ToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Strings, BrokenUtf8IsReplacedAndTheRestSurvives) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ달🏮")), "añ달🏮");
    // The literal is split because the hex escape would otherwise take the b as a further digit.
    // Each broken sequence of two bytes becomes one U+FFFD.
    EXPECT_EQ(DecodeUtf8("a\xC0\xAF"
                         "b\xE2\x82"),
              U"a\uFFFDb\uFFFD");
}
