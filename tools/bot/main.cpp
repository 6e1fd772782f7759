/*
 * Plays a fresh account day after day until enough floors are cleared. main starts one driver per
 * day on the same temporary data folder and hands it to PlayDay, which lets a bot climb, prints
 * what it won and what looked wrong, and quits the game. The run exits with 0 on the first day
 * that reaches the goal, and with 1 if the bot gets stuck or the days run out.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bot/Bot.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int FloorsBeforeRebirth = 25;
constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerDay = 24 * SecondsPerHour;

// Hours are not wrapped into days: 3725 seconds give 1:02:05 and 90000 give 25:00:00.
std::string Clock(double seconds) {
    const int whole = ToInt(seconds);
    return Format("{0}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Asks for one floor at a time so that each clear can be printed while m_LastClear still describes
// it; a goal already met returns true at once.
bool Climb(Bot& bot, int floors, double deadline) {
    while (bot.m_FloorsCleared < floors) {
        if (!bot.Climb(bot.m_FloorsCleared + 1, deadline)) return false;
        const Bot::Clear& clear = bot.m_LastClear;
        std::cout << Format("{0}  floor {1} cleared: {2} deaths so far, level {3}, attack {4:N0}, boss took {5:F0} s",
                            Clock(clear.time), bot.m_FloorsCleared, clear.deaths, clear.level, clear.attack,
                            clear.bossSeconds)
                  << std::endl;
    }
    return true;
}

// Tells whether the goal is reached.
bool PlayDay(Driver& driver, int floors, double seconds) {
    Bot bot(driver);
    const bool isDone = Climb(bot, floors, seconds);
    if (isDone && floors >= FloorsBeforeRebirth) {
        bot.BeReborn();
        std::cout << Clock(bot.Now()) << "  reborn\n";
    }
    for (const auto& [name, time] : bot.m_ChallengesWon) std::cout << "won at " << Clock(time) << ": " << name << '\n';
    for (const std::string& problem : bot.Problems()) std::cout << "wrong on the screen: " << problem << '\n';
    // Run keeps running frames until the scene has ended, so the game has closed before the driver
    // goes.
    driver.Run("quit");
    return isDone;
}

}  // namespace

int main(int argc, char** argv) {
    const TemporaryFolder data;
    ClientOptions options{.data = data.Path(), .device = "bot", .seed = 1};
    int floors = FloorsBeforeRebirth;
    double hours = 10;
    int days = 1;

    CLI::App app(
        "Plays a new account of Four Lanterns up to the rebirth, by taps alone, and prints the simulated times.");
    app.add_option("--edition", options.edition, "0 Korean, 1 English (the default)")->check(CLI::Range(0, 1));
    app.add_option("--seed", options.seed, "Makes chance repeat from run to run (1)")->type_name("N");
    app.add_option("--floors", floors, "How many floors to clear (25)")->check(CLI::Range(1, 44));
    app.add_option("--hours", hours, "How long to play each day (10)")->check(CLI::Range(0., 11.));
    app.add_option("--days", days, "After how many days to give up (1)")->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : BadUsage;
    }

    for (int day = 0; day < days; ++day) {
        std::cout << "day " << day + 1 << std::endl;
        Application::Failure failure;
        // Each day starts 86400 simulated seconds after the start of the one before, however long
        // that one was played, and seeds chance anew with the same seed.
        const std::unique_ptr<Driver> driver = Driver::Start(options, failure, Bot::StartTime + day * SecondsPerDay);
        if (!driver) {
            std::cerr << failure.message << '\n';
            return failure.exitCode;
        }
        try {
            if (PlayDay(*driver, floors, hours * SecondsPerHour)) return 0;
        } catch (const Stuck& stuck) {
            std::cerr << "stuck: " << stuck.what() << '\n';
            return 1;
        }
    }
    std::cerr << "out of time\n";
    return 1;
}
