/*
 * Runs playtest commands from a script or from standard input against one Driver and prints a JSON
 * answer for each. The exit code is 0 at the end or on quit, and otherwise tells what failed.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/Strings.h"
#include "playtest/Driver.h"
#include "support/TemporaryFolder.h"

namespace {

// A script ends at its first failure; someone who types the commands may go on.
int RunCommands(Driver& driver, std::istream& commands, bool isScript) {
    for (std::string line; std::getline(commands, line);) {
        // std::getline leaves the '\r' of a Windows line ending in place.
        if (line.ends_with('\r')) line.pop_back();
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;

        const Driver::Answer answer = driver.Run(line);
        // std::endl flushes, so a program at the other end of a pipe gets each answer before it
        // sends its next command.
        std::cout << answer.ToJson() << std::endl;
        if (answer.hasQuit) return 0;
        if (answer.error && isScript) {
            std::cerr << "failed: " << line << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    if (const std::optional<int> exitCode = options.Parse(ClientOptions::Program::Playtest, argc, argv))
        return *exitCode;

    const bool isScript = !options.script.empty();
    std::ifstream script(options.script);
    // A folder opens as a file would, and then reads as an empty script.
    std::error_code ignored;
    if (isScript && (!script || std::filesystem::is_directory(options.script, ignored))) {
        std::cerr << "cannot read the script " << options.script << '\n';
        return BadUsage;
    }

    // Declared before the driver and so destroyed after it: the folder outlives everything that
    // uses it as data.
    std::optional<TemporaryFolder> temporary;
    try {
        if (options.data.empty()) options.data = temporary.emplace().Path();
    } catch (const std::exception& failure) {
        std::cerr << "without --data, playtest needs a temporary directory: " << failure.what() << '\n';
        return BadUsage;
    }

    Application::Failure failure;
    const std::unique_ptr<Driver> driver = Driver::Start(options, failure);
    if (!driver) {
        std::cerr << failure.message << '\n';
        return failure.exitCode;
    }
    return RunCommands(*driver, isScript ? script : std::cin, isScript);
}
