#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The exit code for a bad option, settings file or key file.
inline constexpr int BadUsage = 2;

// What the command line says to the client and to playtest.
struct ClientOptions {
    enum class Program { Client, Playtest };

    // Gives an exit code when the program should end instead: after its help, or after one line on what is wrong.
    std::optional<int> Parse(Program program, int argc, const char* const* argv);

    std::string server;
    std::filesystem::path keyFile;
    std::filesystem::path data;
    std::filesystem::path config;
    int edition = 1;

    // Playtest's own.
    std::string device;
    std::optional<uint64_t> seed;
    std::filesystem::path script;
};
