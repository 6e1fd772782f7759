/*
 * Plane arithmetic for points, upright rectangles and affine transforms, held as plain float
 * values with no shared state. A rectangle is kept as its four edges, so an empty or turned-over
 * one can be represented, and Overlaps relies on that by testing the intersection with IsEmpty.
 * Affine builds a transform from position, scale and angle, chains transforms by multiplication
 * and undoes them with Inverse; rectangles pass through it by way of their centre and size.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Compares the floats exactly, so two results reached by different roundings may differ.
    bool operator==(const Vec2&) const = default;
};

// A position with a depth: of two siblings, the one with the greater z lies behind.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vec3&) const = default;
};

// Beyond 0..1 it goes on in a straight line, which the overshooting eases need.
template <class Value>
Value Lerp(Value from, Value to, float fraction) {
    // The end is returned as it is because the sum can miss it by rounding: from 1e8 to 1, the
    // difference rounds to -1e8 and the sum would give 0.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    Vec2 Size() const { return {Width(), Height()}; }
    Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    // Written as a negation so that a NaN edge, which fails every comparison, also counts as
    // empty.
    bool IsEmpty() const { return !(left < right && bottom < top); }
    bool Contains(Vec2 point) const {
        // All four edges belong to the rectangle, so a point on the border between two neighbours
        // lies in both.
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    bool Contains(const Rect& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    // Rectangles that only share an edge do not overlap, since their intersection has no width or
    // no height.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // For rectangles that lie apart the edges cross over: 0..2 and 5..7 give left 5 and right 2, a
    // width of -3. Ask IsEmpty before using the size.
    Rect Intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    // An empty rectangle is not left out: joining with a default one stretches the result to the
    // origin.
    Rect Union(const Rect& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    // A negative margin shrinks the rectangle, and turns it over once it exceeds half a side.
    Rect Grown(float margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    bool operator==(const Rect&) const = default;
};

// The screen in units: the origin is in the centre and y is up.
inline constexpr Vec2 ScreenSize{640, 1316};
// Spans -320..320 across and -658..658 upwards.
inline constexpr Rect ScreenRect = Rect::Around({}, ScreenSize);

// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
        // Without a turn b and c are exactly 0, and the sine and cosine are spared.
        if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sin = std::sin(radians);
        const float cos = std::cos(radians);
        // At 90 degrees with scale (2, 1), the point (1, 0) is first stretched to (2, 0) and then
        // turned to about (0, 2).
        return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
    }

    Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    // The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // The centre maps to the new centre, and each side adds up what both old sides contribute.
        // The absolute values keep turns and mirrorings from cancelling out: 4 by 2 turned by 90
        // degrees gives about 2 by 4.
        return Rect::Around(Apply(rect.Centre()),
                            {std::abs(a * size.x) + std::abs(c * size.y), std::abs(b * size.x) + std::abs(d * size.y)});
    }

    // First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        // The inner offset is a point to the outer transform, so it is scaled and turned as well
        // as moved.
        const Vec2 origin = Apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    bool operator==(const Affine&) const = default;

    // A transform that flattens everything has no inverse, and gives the identity.
    Affine Inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {};
        // The offset is the old one taken backwards through the inverted scale and turn. Scale 2
        // with a move of 10 gives a = 2/4 = 0.5 and tx = -20/4 = -5, so 3 goes to 16 and back to
        // 3.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};
