#pragma once

#include "engine/base/Time.h"

// One frame of a repeating countdown. When it runs out it starts again from `period`, and this gives true.
inline bool Elapses(float& secondsLeft, float period) {
    secondsLeft -= Time::Delta();
    if (secondsLeft > Time::Tolerance) return false;
    secondsLeft = period;
    return true;
}
