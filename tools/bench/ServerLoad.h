#pragma once

#include <optional>
#include <string>

struct ServerLoadPlan {
    int players = 500;
    double seconds = 20;
    double reportInterval = 0.5;
    double saveInterval = 30;  // Ten times the game's own pace.
};

// A delay runs from the moment a request was due to the moment its reply was in.
struct ServerLoadFigures {
    int reports = 0;
    int saves = 0;
    int failures = 0;
    double medianMilliseconds = 0;
    double p99Milliseconds = 0;
    double worstMilliseconds = 0;
};

// Starts a server on a fresh database and lets the players, each on a connection of its own, crowd into one hideout.
std::optional<ServerLoadFigures> MeasureServerLoad(const ServerLoadPlan& plan, std::string& error);
