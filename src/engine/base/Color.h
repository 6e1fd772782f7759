#pragma once

#include <optional>
#include <string_view>

// Each channel runs from 0 to 1; the colour is not multiplied by its alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }

    // "RRGGBB" or "RRGGBBAA", with or without a "#" before it.
    static std::optional<Color> FromHex(std::string_view text);

    Color Faded(float alpha) const { return {r, g, b, a * alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};
