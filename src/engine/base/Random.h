#pragma once

#include <cstdint>

// The game's one source of chance. The same seed gives the same draws on every machine.
namespace Random {

void Seed(uint64_t seed);

// Uniform, both ends included.
int Between(int lowest, int highest);
float Real(float lowest, float highest);

// From 0 up to, not including, `count`; 0 when `count` is less than 1.
int Below(int count);

}  // namespace Random
