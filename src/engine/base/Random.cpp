#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace Random {
namespace {

// The standard fixes the generator's output but not that of its distributions, so those are not used.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

int Between(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    const auto count = static_cast<uint64_t>(int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<int64_t>(generator() % count));
}

float Real(float lowest, float highest) {
    constexpr int steps = 1 << 24;
    return std::lerp(lowest, highest, static_cast<float>(Between(0, steps)) / steps);
}

int Below(int count) {
    return count < 1 ? 0 : Between(0, count - 1);
}

}  // namespace Random
