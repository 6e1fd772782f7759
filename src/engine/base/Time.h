#pragma once

#include <cstdint>
#include <functional>

// The clocks of the running scene. Whoever runs the frames hands them in, so that a run can be repeated exactly.
namespace Time {

inline constexpr int FramesPerSecond = 30;

// Frame times do not add up exactly. A wait that is this close to its end is over.
inline constexpr float Tolerance = 1e-4f;

// The length of this frame, and the time since the start. Both follow the time scale.
float Delta();
double Game();

// The same without the time scale.
float RealDelta();
double Real();
float SmoothDelta();

// Takes effect with the next frame.
void SetScale(float scale);
float Scale();

int64_t FrameNumber();

// The wall clock: seconds since 1970-01-01 00:00 UTC.
double Now();

// For the scene.
void Reset(std::function<double()> wallClock);
void BeginFrame(float realSeconds);

}  // namespace Time
