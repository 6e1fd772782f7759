/*
 * Maps a fraction of elapsed time to a fraction of progress. The basic curves are written in their
 * "in" form only, and Out and InOut derive the other forms from them. Eased settles both ends
 * before choosing a curve, so the helpers see only values between 0 and 1.
 */
#include "engine/base/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Quad(float t) {
    return t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Dips below zero before it rises: at t = 0.5 it gives about -0.088.
float Back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Runs the curve at double speed in each half, the second half mirrored. With Quad, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
    // The arcs are 1, 1, 0.5 and 0.25 wide, 2.75 in all, and each one ends at exactly 1.
    t *= 2.75f;
    if (t < 1) return Quad(t);
    if (t < 2) return Quad(t - 1.5f) + 0.75f;
    if (t < 2.5f) return Quad(t - 2.25f) + 0.9375f;
    return Quad(t - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Some formulas miss their end without this: OutExpo would stop at 1 - 1/1024.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        // Stays at the start until the check above gives 1.
        case Ease::Step: return 0;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        // The shift of 0.075 is a quarter of the 0.3 period, so the sine starts at -1 and the
        // curve at 0.
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t - 0.075f) * 2 * Pi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // In the order of the enumeration.
    constexpr std::string_view names[] = {"linear",  "step",     "inOutSine",  "inQuad",   "outQuad", "inOutQuad",
                                          "inQuart", "outQuart", "inOutQuart", "inCirc",   "outCirc", "outExpo",
                                          "inBack",  "outBack",  "outElastic", "outBounce"};
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) return std::nullopt;
    return static_cast<Ease>(found - names);
}
