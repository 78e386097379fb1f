#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "frame/rules/game_namespace.h"

namespace game {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    /// Half the size.
    Vec3 extents;
};

// Small helpers without state. Those that work on nodes and pictures are in views/node_helper.h.
namespace ROHelper {

inline bool IsStringEmptyOr0(std::string_view text) {
    return text.empty() || text == "0";
}
/// 0 for anything but a 32-bit integer.
int ParseInt(std::string_view text);
/// Pads a single digit with a zero.
std::string twoDigits(int value);
/// 65 gives "01m05s".
std::string ConvertTimeToStrMS(int seconds);

/// Unix time by the device clock: now, and at the start of the UTC day.
int MyTime();
int MyTimeWithoutTodaySeconds();

inline Vec3 Times(Vec3 v, Vec3 o) {
    return {v.x * o.x, v.y * o.y, v.z * o.z};
}
inline Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}
Vec3 GetRatioPositionBetweenPointAPointB(Vec3 a, Vec3 b, float ratio);
/// The point `length` beyond `b` on the line from `a`. The two must differ.
Vec2 ExtendPoint1Point2By(Vec2 a, Vec2 b, float length);
inline bool FloatsNearValue(float current, float target, float dis) {
    return std::abs(current - target) < dis;
}
/// One step along the shorter arc. The result may lie outside 0 to 360.
float tweenToRotation(float from, float to, float step);
inline bool IsLayerInLayerMask(int layer, std::uint32_t mask) {
    return ((mask >> (layer & 31)) & 1U) != 0;
}

/// The box seen from the front.
engine::Rect Rect(const Bounds& box);
/// Boxes that only touch do not meet.
bool Intersets2D(const Bounds& a, const Bounds& b);
/// x varies slowest and z fastest.
std::array<Vec3, 8> GetCorners(const Bounds& box, bool includePosition = true);
/// Whether the point is higher than the fraction `per` of the box's height, counted from its bottom.
bool PositionIsAboveBoundsPercentage(Vec3 position, const Bounds& box, float per);

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[world().random().range(i, count)]);
    return list;
}

/// Moves an element to just before the one that stands at `toIndex`. An index outside the list changes nothing.
template <class T>
void ListPlaceIndexTo(std::vector<T>& list, int originalIndex, int toIndex) {
    if (std::min(originalIndex, toIndex) < 0 || std::max(originalIndex, toIndex) >= std::ssize(list)) return;
    const auto moved = list.begin() + originalIndex;
    const auto place = list.begin() + toIndex;
    if (moved < place) std::rotate(moved, moved + 1, place);
    if (place < moved) std::rotate(place, moved, moved + 1);
}

}  // namespace ROHelper
}  // namespace game
