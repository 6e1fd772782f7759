#pragma once

#include <chrono>
#include <string>

#include "bench/Figures.h"

struct ClientPlan {
    bool isQuick = false;  // A few frames of each, to see that all of it runs.
    std::string shots;
    // Only one part of the client's figures: windows, town, blur, fight, hours or lists.
    std::string only;  // A folder for a picture of each scene whose frames are measured, if any.
};

// When this process began: its libraries are loaded and its statics made before main is reached. Now, where the system
// does not tell.
std::chrono::steady_clock::time_point ProcessStart();

// Runs the game with no window, draws its busiest screens offscreen and fights for hours, and adds the figures.
// `programStart` is when the program began, for the time to the title.
void MeasureClient(const ClientPlan& plan, std::chrono::steady_clock::time_point programStart, Figures& table);
