/*
 * Builds, inverts and bounds the affine maps that place one space in another.
 */
#include "engine/core/geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turned = degrees == 0 ? Vec2{1, 0} : Vec2::polar(degrees);
    return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, position};
}

Transform Transform::inverse() const {
    const float area = determinant();
    // Avoids a division by zero.
    if (area == 0) return {{}, {}, {}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // Needs the inverted axes, so it follows them.
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(Rect rect) const {
    const Vec2 size = rect.size();
    // Absolute values add up each side's reach, so turned or mirrored rectangles still get a
    // positive size.
    return Rect::around((*this)(rect.centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace engine
