/*
 * Small value types for positions, rectangles, affine maps and colours, with the blending
 * functions that animation uses. Angles are in degrees and y points up, so a rectangle's `min` is
 * its bottom left corner. Nearly everything is constexpr and returns a new value; only the
 * compound assignments of Vec2 change their object.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// The design size of the canvas. Its origin is the centre and y points up.
inline constexpr float canvasWidth = 720;
inline constexpr float canvasHeight = 1280;
inline constexpr float canvasUnitsPerWorldUnit = 100;

inline constexpr float radiansPerDegree = 3.14159265F / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Multiplies x by x and y by y; it is not a dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Exact comparison, without a tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    /// The unit vector at an angle, counter-clockwise from the x axis.
    static Vec2 polar(float degrees) {
        return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
    }
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    // `sides` goes to left and right, `ends` to top and bottom.
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    constexpr bool operator==(const Insets&) const = default;
};

// Nothing enforces that `min` lies below `max`; `empty` tells when it does not.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    /// The point at a fraction of the width and the height, from the bottom left.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges count as inside, so neighbouring rectangles share the points of their common
    // edge.
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // The bottom inset raises `min` and the top one lowers `max`, as y points up. Insets larger
    // than the rectangle leave it empty, with a negative size.
    constexpr Rect inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
    // Rectangles that do not meet give one with `min` beyond `max`: x from 0 to 1 and from 2 to 3
    // give 2 to 1, which `empty` recognises.
    constexpr Rect intersect(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map from one node's space to another's.
struct Transform {
    // The axes are where the unit vectors land, with scale and rotation already in them.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform of(Vec2 position, float degrees, Vec2 scale);

    // Leaves out the origin, so it suits offsets and sizes; the call operator below is for points.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    // The factor by which areas grow: negative for a mirrored map, zero for a flattened one.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens its space has no inverse; it gives the one that sends everything to the origin.
    Transform inverse() const;
    // The smallest upright rectangle around the mapped one, so it grows when the map turns.
    Rect bounds(Rect rect) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads red, green and blue from the top byte down: 0xFF8000 gives 1, about 0.5 and 0. Bits
    // above the lowest 24 are ignored.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // White without opacity rather than black, so that a blend from it to white changes only the
    // alpha.
    static constexpr Color clear() { return {1, 1, 1, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float luminance() const { return 0.299F * r + 0.587F * g + 0.114F * b; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// Clamps to [0, 1]; a NaN, as from 0 / 0, gives 0.
constexpr float clamp01(float value) {
    return value > 0 ? std::min(value, 1.F) : 0;
}

// Never passes the target: from 9 to 10 with a step of 3 gives 10. `maxStep` must not be negative.
constexpr float moveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

}  // namespace engine
