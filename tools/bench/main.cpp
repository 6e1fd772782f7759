/*
 * Measures the client in this process, then the server under load unless `--no-server` is given,
 * and prints both in a single table. The options fill one ClientPlan, whose quick flag also
 * shrinks the server's plan. MeasureClient and MeasureServer add their rows to the same Figures,
 * which is printed only once both are through. A missed target shows in the table alone, as the
 * exit status is still 0 then.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ClientOptions.h"
#include "bench/ClientBench.h"
#include "bench/ServerLoad.h"
#include "engine/base/Format.h"

namespace {

// In milliseconds. The limit itself is a miss: a p99 of exactly 50 fails, although it is printed
// as 50.0.
constexpr double SlowestServerReply = 50;

void MeasureServer(bool isQuick, Figures& table) {
    ServerLoadPlan plan;
    if (isQuick) {
        // At a report every 0.5 s, 10 players over 2 s are due some 40 reports, where the full
        // plan of 500 players over 20 s is due some 20000.
        plan.players = 10;
        plan.seconds = 2;
    }
    std::string error;
    const std::optional<ServerLoadFigures> figures = MeasureServerLoad(plan, error);
    if (!figures) {
        // A server that yields no figures becomes a failed row carrying the reason, so the
        // client's figures are still printed.
        table.Add({"server under load", error, "", false});
        return;
    }
    const std::string load = Format("{0} players reporting every {1} s", plan.players, plan.reportInterval);
    table.Add({Format("server, {0}: p99 delay", load), Format("{0:F1} ms", figures->p99Milliseconds),
               Format("< {0:F0} ms", SlowestServerReply), figures->p99Milliseconds < SlowestServerReply});
    table.Add({"server: failed requests", Format("{0} of {1}", figures->failures, figures->reports + figures->saves),
               "0", figures->failures == 0});
    table.Note(Format("The server answered {0} reports and {1} saves in {2} s: median {3:F1} ms, slowest {4:F1} ms.",
                      figures->reports, figures->saves, plan.seconds, figures->medianMilliseconds,
                      figures->worstMilliseconds));
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = ProcessStart();
    ClientPlan plan;
    CLI::App app("Measures how fast Four Lanterns runs, draws and answers, and prints each figure against its target.");
    app.add_flag("--quick", plan.isQuick, "Only a few frames and players of each, to see that all of it runs");
    app.add_option("--shots", plan.shots, "Also writes a picture of each scene whose frames are measured into DIR")
        ->type_name("DIR");
    bool isServerSkipped = false;
    app.add_option("--only", plan.only, "Of the client, only the title and this part")
        ->check(CLI::IsMember({"windows", "town", "blur", "fight", "hours", "lists"}));
    app.add_flag("--no-server", isServerSkipped, "Leaves out the server's figures");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also ends the parse by throwing, and exit() gives 0 for it. Its other
        // codes are all folded into BadUsage.
        return app.exit(error) == 0 ? 0 : BadUsage;
    }

    Figures table;
    try {
        MeasureClient(plan, start, table);
    } catch (const std::exception& error) {
        // Without the client's figures the run ends here: no table is printed and the server is
        // not tried.
        std::cerr << "the game could not be measured: " << error.what() << '\n';
        return 1;
    }
    if (!isServerSkipped) MeasureServer(plan.isQuick, table);
    table.Print(std::cout);
    return 0;
}
