#pragma once

#include <functional>
#include <string>
#include <vector>

class Hands;

// A fight away from the floors that a newcomer should soon be able to win.
struct Challenge {
    std::string name;
    int firstFloor = 0;  // The floors to clear before trying.
    // From the town and back to it. Tells whether it was won; it is not, when a ticket or a rest is lacking.
    std::function<bool(Hands&)> attempt;
};

// The first special boss, the first raid boss and the lowest rung of each ladder.
std::vector<Challenge> FirstChallenges();
