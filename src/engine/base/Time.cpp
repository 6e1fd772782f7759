/*
 * Keeps one set of clocks that BeginFrame moves on and the getters read, so the values stay the
 * same throughout a frame. Only Now asks the wall clock afresh on each call.
 */
#include "engine/base/Time.h"

#include <cmath>

namespace Time {
namespace {

constexpr float Smoothing = 0.2f;

struct Clocks {
    std::function<double()> wallClock = [] { return 0.0; };
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    // Starts at the nominal frame length, so the average need not climb from 0.
    float smoothDelta = 1.f / FramesPerSecond;
    double game = 0;
    double real = 0;
    int64_t frame = 0;
} clocks;

}  // namespace

float Delta() {
    return clocks.delta;
}

double Game() {
    return clocks.game;
}

float RealDelta() {
    return clocks.realDelta;
}

double Real() {
    return clocks.real;
}

float SmoothDelta() {
    return clocks.smoothDelta;
}

void SetScale(float scale) {
    clocks.scale = scale;
}

float Scale() {
    return clocks.scale;
}

int64_t FrameNumber() {
    return clocks.frame;
}

double Now() {
    return clocks.wallClock();
}

void Reset(std::function<double()> wallClock) {
    // Also returns the scale to 1 and the frame number to 0; without a given clock, Now gives 0.
    clocks = {};
    if (wallClock) clocks.wallClock = std::move(wallClock);
}

void BeginFrame(float realSeconds) {
    clocks.realDelta = realSeconds;
    clocks.delta = realSeconds * clocks.scale;
    // Moves a fifth of the way to the new length: from 0.03, a frame of 0.08 gives 0.04.
    clocks.smoothDelta = std::lerp(clocks.smoothDelta, realSeconds, Smoothing);
    clocks.real += clocks.realDelta;
    clocks.game += clocks.delta;
    ++clocks.frame;
}

}  // namespace Time
