/*
 * Reads the options, gets the keys and starts the server, then leaves the main thread waiting for
 * a signal to stop. Each failure before that point passes through FailToStart, whose 2 becomes the
 * exit code, while a wait that ends lets main run off its end and give 0.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/KeyFile.h"
#include "server/Server.h"

namespace {

int FailToStart(std::string_view reason) {
    std::cerr << "four-lanterns-server: " << reason << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options{.listen = "127.0.0.1:8640"};
    std::string keyFile;

    // An empty name would have the database live in a temporary file, and lose everything at the end.
    const CLI::Validator named([](const std::string& name) { return name.empty() ? "must name a file" : ""; }, "");

    CLI::App app("The game server of Four Lanterns.");
    app.add_option("--db", options.database, "The database; made when missing")
        ->type_name("FILE")
        ->required()
        ->check(named);
    app.add_option("--key-file", keyFile, "The keys, which every client needs too; made when missing")
        ->type_name("FILE")
        ->required()
        ->check(named);
    app.add_option("--listen", options.listen, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. Success derives from ParseError, so it has
        // to be caught first, or a request for help would count as a failed start.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        return FailToStart(mistake.what());
    }

    // Blocked before the server's thread starts, so that they come to this thread alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto keys = KeyFile::ReadOrCreate(keyFile, error);
    if (!keys) return FailToStart(error);
    options.keys = *keys;
    const auto server = server::Server::Start(options, error);
    if (!server) return FailToStart(error);

    // The flush matters when the output is a pipe, because this thread writes nothing more while
    // it waits.
    std::cout << "listening on " << server->Url() << std::endl;
    int received = 0;
    // A blocked signal stays pending, so one that came during the start ends this wait at once.
    sigwait(&stopSignals, &received);
}
