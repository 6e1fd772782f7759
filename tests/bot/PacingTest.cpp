// The tables must make a game: the bot plays a newcomer's first hour or so, in each edition.

#include <gmock/gmock.h>

#include "bot/Bot.h"
#include "support/TemporaryFolder.h"

namespace {

// Times here are in seconds, so the 5, 45 and 80 minutes below come out as 300, 2700 and 4800.
constexpr double Minute = 60;

class Pacing : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(, Pacing, testing::Values(Language::Korean, Language::English),
                         [](const auto& test) { return test.param == Language::Korean ? "Korean" : "English"; });

TEST_P(Pacing, ANewcomerReachesTheTenthFloorInAboutAnHour) {
    const TemporaryFolder data;
    Application::Failure failure;
    // Seed and start time are fixed, so that both editions are played from the same beginning.
    const auto driver = Driver::Start({.data = data.Path(), .edition = GetParam(), .device = "bot", .seed = 1}, failure,
                                      Bot::StartTime);
    ASSERT_TRUE(driver) << failure.message;
    Bot bot(*driver);

    ASSERT_TRUE(bot.Climb(1, 5 * Minute));
    EXPECT_EQ(bot.m_LastClear.deaths, 0);

    ASSERT_TRUE(bot.Climb(9, 80 * Minute));
    // Too quick a climb fails as well as too slow a one: the clock must have passed 2700 seconds
    // by now.
    EXPECT_GT(bot.Now(), 45 * Minute);
    for (const char* challenge : {"first special boss", "first raid boss", "duel, easy league"}) {
        EXPECT_TRUE(bot.m_ChallengesWon.contains(challenge)) << challenge;
    }
    EXPECT_THAT(bot.Problems(), testing::IsEmpty());
}

}  // namespace
