/*
 * Works out small values from its arguments alone, apart from the two time functions, which read
 * the UTC clock. The checks on boxes look at x and y and ignore the depth.
 */
#include "frame/rules/helper.h"

#include "engine/core/strings.h"
#include "frame/rules/date_time.h"
#include "frame/rules/numeric.h"

namespace game::ROHelper {

int ParseInt(std::string_view text) {
    return parseInt(text).value_or(0);
}

std::string twoDigits(int value) {
    return cat(value >= 0 && value < 10 ? "0" : "", value);
}

std::string ConvertTimeToStrMS(int seconds) {
    return cat(twoDigits(seconds / 60), 'm', twoDigits(seconds % 60), 's');
}

int MyTime() {
    return static_cast<int>(DateTime::utcNow().unixSeconds());
}

int MyTimeWithoutTodaySeconds() {
    return static_cast<int>(DateTime::utcNow().date().unixSeconds());
}

Vec3 GetRatioPositionBetweenPointAPointB(Vec3 a, Vec3 b, float ratio) {
    return {mix(a.x, b.x, ratio), mix(a.y, b.y, ratio), mix(a.z, b.z, ratio)};
}

Vec2 ExtendPoint1Point2By(Vec2 a, Vec2 b, float length) {
    return b + (b - a) / (b - a).length() * length;
}

// Shifts `from` by a full turn when the plain difference exceeds half a turn, so that the step
// takes the short way. From 350 to 10 the difference is -340, so `from` becomes -10 and climbs
// through 0 instead of falling through 180.
float tweenToRotation(float from, float to, float step) {
    if (to - from > 180) {
        from += 360;
    } else if (to - from < -180) {
        from -= 360;
    }
    return moveTowards(from, to, step);
}

engine::Rect Rect(const Bounds& box) {
    return engine::Rect::around(ToVector2(box.center), ToVector2(box.extents) * 2);
}

bool Intersets2D(const Bounds& a, const Bounds& b) {
    return std::abs(a.center.x - b.center.x) < std::abs(a.extents.x) + std::abs(b.extents.x) &&
           std::abs(a.center.y - b.center.y) < std::abs(a.extents.y) + std::abs(b.extents.y);
}

std::array<Vec3, 8> GetCorners(const Bounds& box, bool includePosition) {
    const Vec3 base = includePosition ? box.center : Vec3{};
    std::array<Vec3, 8> corners;
    for (unsigned index = 0; index < corners.size(); ++index) {
        // The three bits of the index choose the signs: 4 for x, 2 for y and 1 for z. Index 5,
        // binary 101, is the corner at +x, -y, +z.
        const auto side = [index](unsigned bit) { return (index & bit) != 0 ? 1.F : -1.F; };
        const Vec3 reach = Times(box.extents, {side(4), side(2), side(1)});
        corners[index] = {base.x + reach.x, base.y + reach.y, base.z + reach.z};
    }
    return corners;
}

bool PositionIsAboveBoundsPercentage(Vec3 position, const Bounds& box, float per) {
    return position.y > Rect(box).at({0, per}).y;
}

}  // namespace game::ROHelper
