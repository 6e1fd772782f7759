#include <CLI/CLI.hpp>
#include <iostream>

#include "bot/Bot.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int FloorsBeforeRebirth = 25;
constexpr double SecondsPerHour = 3600;

std::string Clock(double seconds) {
    const int whole = ToInt(seconds);
    return Format("{0}:{1:00}:{2:00}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool Play(Bot& bot, int floors, double deadline) {
    for (int floor = 1; floor <= floors; ++floor) {
        if (!bot.Climb(floor, deadline)) return false;
        const Bot::Clear& clear = bot.m_Clears.back();
        std::cout << Format("{0}  floor {1} cleared: {2} deaths so far, level {3}, attack {4:N0}, boss took {5:F0} s",
                            Clock(clear.time), floor, clear.deaths, clear.level, clear.attack, clear.bossSeconds)
                  << std::endl;
    }
    for (const auto& [name, time] : bot.m_ChallengesWon) std::cout << Clock(time) << "  won: " << name << '\n';
    if (floors < FloorsBeforeRebirth) return true;
    bot.BeReborn();
    std::cout << Clock(bot.Now()) << "  reborn\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const TemporaryFolder data;
    ClientOptions options{.data = data.Path(), .device = "bot", .seed = 1};
    int floors = FloorsBeforeRebirth;
    double hours = 12;

    CLI::App app("Plays a new account of Four Lanterns up to the rebirth, by taps alone, and prints the simulated times.");
    app.add_option("--edition", options.edition, "0 Korean, 1 English (the default)")->check(CLI::Range(0, 1));
    app.add_option("--seed", options.seed, "Makes chance repeat from run to run (1)")->type_name("N");
    app.add_option("--floors", floors, "How many floors to clear (25)")->check(CLI::Range(1, 44));
    app.add_option("--hours", hours, "When to give up (12)")->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : BadUsage;
    }

    Application::Failure failure;
    const std::unique_ptr<Driver> driver = Driver::Start(options, failure, Bot::StartTime);
    if (!driver) {
        std::cerr << failure.message << '\n';
        return failure.exitCode;
    }
    try {
        Bot bot(*driver);
        const bool isDone = Play(bot, floors, hours * SecondsPerHour);
        for (const std::string& problem : bot.Problems()) std::cerr << "on the screen: " << problem << '\n';
        if (isDone) return 0;
        std::cerr << "out of time\n";
    } catch (const Stuck& stuck) {
        std::cerr << "stuck at " << Clock(driver->WallClock() - Bot::StartTime) << ": " << stuck.what() << '\n';
    }
    return 1;
}
