/*
 * Fills ClientOptions from the command line through CLI11. Each option is bound to a member, which
 * keeps its default when the option is absent, and the result says whether the program should go
 * on or end at once.
 */
#include "app/ClientOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Strings.h"

std::optional<int> ClientOptions::Parse(Program program, int argc, const char* const* argv) {
    const bool isPlaytest = program == Program::Playtest;
    CLI::App app(isPlaytest ? "Plays Four Lanterns with no display, by one command a line (see docs/playtest.md)."
                            : "Four Lanterns: four young lantern-bearers climb a tower whose lights have gone out.");
    app.add_option("--server", server, "The game server; without it, one runs inside the game")->type_name("URL");
    app.add_option("--key-file", keyFile, "That server's keys")->type_name("FILE");
    app.add_option("--data", data, "Where the saved game and the local files live")->type_name("DIR");
    app.add_option("--edition", edition, "0 Korean, 1 English (the default)")->check(CLI::Range(0, 1));
    app.add_option("--config", config, "Settings in TOML")->type_name("FILE");
    // The client does not know these options, so it refuses them as it would a misspelt one.
    if (isPlaytest) {
        app.add_option("--device", device, "The device's identifier, and so the account")->type_name("ID");
        // The library would take -1, or a number too large, for the largest seed.
        const CLI::Validator wholeNumber(
            [](const std::string& text) {
                // An empty string tells CLI11 that the text passed; any other is the error to
                // show. The upper limit is the largest uint64_t.
                return ::Parse<uint64_t>(text) ? "" : "must be a whole number from 0 to 18446744073709551615";
            },
            "");
        app.add_option("--seed", seed, "Makes chance repeat from run to run")->type_name("N")->check(wholeNumber);
        app.add_option("script", script, "The commands; without it they come from standard input")->type_name("FILE");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is itself a kind of ParseError, so it has to be caught first, or asking for it
        // would end with BadUsage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << '\n';
        return BadUsage;
    }
    return std::nullopt;
}
