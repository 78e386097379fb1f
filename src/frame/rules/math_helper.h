#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/geometry.h"
#include "frame/rules/game_namespace.h"

// Points and segments in the plane.
namespace game::ROMathHelper {

/// In degrees.
enum class FacingDirection { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

float GetSquaredDistance(Vec2 a, Vec2 b);
/// Despite its name, the sum of the distances along the two axes.
float GetEuclideanDistance(Vec2 a, Vec2 b);
/// Touching ends meet; parallel segments never do.
bool DoSegmentsIntersect(Vec2 a1, Vec2 b1, Vec2 a2, Vec2 b2);
Vec2 GetSegmentNormalTowardsPos(Vec2 a, Vec2 b, Vec2 pos);
inline Vec2 GetSegmentCenter(Vec2 a, Vec2 b) {
    return a + (b - a) / 2;
}
bool ABCAreAligned2D(Vec2 a, Vec2 b, Vec2 c, float epsilon);
bool IsPointCBetweenAB2D(Vec2 a, Vec2 b, Vec2 c, float epsilon);
/// The rotation, in degrees, that turns something drawn facing that way towards the target.
float FaceObject(Vec2 start, Vec2 target, FacingDirection facing);

/// Zero counts, but only as an unsigned number.
inline bool IsPowerOfTwo(std::uint64_t x) {
    return std::popcount(x) <= 1;
}
inline bool IsPowerOfTwo(int x) {
    return x >= 1 && std::has_single_bit(static_cast<unsigned>(x));
}

}  // namespace game::ROMathHelper
