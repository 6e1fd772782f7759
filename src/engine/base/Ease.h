#pragma once

#include <optional>
#include <string_view>

enum class Ease {
    Linear,
    Step,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// How far along its way a value is when this fraction of its time has passed. It is exactly 0 and 1 at the ends.
float Eased(Ease ease, float fraction);

// The ease as a resource file spells it: "outQuart".
std::optional<Ease> EaseNamed(std::string_view name);
