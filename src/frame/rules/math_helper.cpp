/*
 * Answers questions about points and segments with dot and cross products, so that most tests need
 * neither a division nor an angle.
 */
#include "frame/rules/math_helper.h"

namespace game::ROMathHelper {
namespace {

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

float GetSquaredDistance(Vec2 a, Vec2 b) {
    return dot(b - a, b - a);
}

float GetEuclideanDistance(Vec2 a, Vec2 b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

// Solves for where the two lines cross, as a fraction of each segment. The fractions stay
// multiplied by `whole`, so each is compared with the range from 0 to `whole`, which may be
// negative. For (0,0)-(2,0) and (1,-1)-(1,1), `whole` is 4 and both parts are 2: halfway along
// each.
bool DoSegmentsIntersect(Vec2 a1, Vec2 b1, Vec2 a2, Vec2 b2) {
    const Vec2 first = b1 - a1;
    const Vec2 second = a2 - b2;
    const Vec2 between = a1 - a2;
    const float whole = cross(second, first);
    const auto within = [whole](float part) { return part >= std::min(whole, 0.F) && part <= std::max(whole, 0.F); };
    return whole != 0 && within(cross(between, second)) && within(cross(first, between));
}

Vec2 GetSegmentNormalTowardsPos(Vec2 a, Vec2 b, Vec2 pos) {
    if (a == b) return {};
    const Vec2 right{b.y - a.y, a.x - b.x};
    const bool onTheRight = GetSquaredDistance(pos, a + right) <= GetSquaredDistance(pos, a - right);
    return (onTheRight ? right : -right) / right.length();
}

bool ABCAreAligned2D(Vec2 a, Vec2 b, Vec2 c, float epsilon) {
    // The cross product is twice the triangle's area, so `epsilon` is measured as an area and not
    // as a distance.
    return std::abs(cross(b - a, c - a)) < epsilon;
}

bool IsPointCBetweenAB2D(Vec2 a, Vec2 b, Vec2 c, float epsilon) {
    const float along = dot(b - a, c - a);
    return ABCAreAligned2D(a, b, c, epsilon) && along >= 0 && along <= GetSquaredDistance(a, b);
}

float FaceObject(Vec2 start, Vec2 target, FacingDirection facing) {
    return std::atan2(target.y - start.y, target.x - start.x) / radiansPerDegree - static_cast<float>(facing);
}

}  // namespace game::ROMathHelper
