/*
 * Checks the helpers for sprite names, colours, dates, elapsed times, analytics buckets and
 * forbidden words, mostly at the edges of their ranges. Most checks need no setup, but one sets
 * the server time first and another reads the word list from the resource folder.
 */
#include "core/CommonFuctions.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace {

using namespace CommonFuctions;

TEST(CommonFuctions, NumbersOutsideTheirRangeGiveTheFallback) {
    EXPECT_EQ(GetGradeSpriteFileName(0), "grade_1");
    // The joined text is empty only if each of the three names is.
    EXPECT_EQ(GetGradeSpriteFileName(-1) + GetGradeSpriteFileName(6) + GetElementSpriteFileName(5), "");
    EXPECT_EQ(GetElementPetFrameFileName(3), "inframe1_water");
    EXPECT_EQ(GetGradeColor(11), "F53400");
    EXPECT_EQ(GetGradeColor(0), "FFFFFF");
    EXPECT_EQ(GetPetNeedCardCnt(3), 50);
    EXPECT_EQ(GetPetNeedCardCnt(-1), 100);
}

TEST(CommonFuctions, ServerDatesAreKoreanTime) {
    EXPECT_EQ(strToTime("1970-01-02 09:00:00"), 86400);
    // Midnight in Korea is 15:00 UTC of the day before, and the fraction of a second is dropped.
    EXPECT_EQ(strToTime("2024-02-29 00:00:01.9"), 1709132401);
    for (const char* text : {"", "2024-02-29", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-01-01 1:2"}) {
        EXPECT_EQ(strToTime(text), std::nullopt) << text;
    }
}

TEST(CommonFuctions, TheLastConnectionIsToldInItsLargestUnit) {
    // With the .9, the gap for 59 is really 59.9 seconds, which must still not count as a minute.
    Main::m_ServerTime = 1'000'000.9;
    const std::pair<int, std::string> cases[] = {{-90000, "방금전"}, {59, "방금전"},  {3599, "59분전"},
                                                 {3600, "1시전"},    {7260, "2시전"}, {90000, "1일전"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(GetLastConnectTimeString(1'000'000 - ago), text);
}

TEST(CommonFuctions, TheNearestBucketIsTheSmallerOnATie) {
    EXPECT_EQ(AnalyticsNearValue(8, 1), "7");
    EXPECT_EQ(AnalyticsNearValue(60, 10), "50");
    // The distance from the lowest int64 to 0 does not fit an int64, so a plain subtraction would
    // overflow.
    EXPECT_EQ(AnalyticsNearValue(INT64_MIN, 1), "0");
}

TEST(CommonFuctions, AForbiddenWordIsFoundInsideALongerOne) {
    const std::string words = ReadFile(ResourceFolder() / "forbidden-words.txt").value();
    EXPECT_TRUE(isContainBadMent("so" + std::string(SplitWords(words).back()) + "ish"));
    EXPECT_FALSE(isContainBadMent(""));
    EXPECT_FALSE(isContainBadMent("Good evening, 안녕하세요!"));
}

}  // namespace
