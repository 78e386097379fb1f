#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace engine {

enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

struct Keyframe {
    float time;
    float value;
};

/// Keyframes in rising order of time.
using Curve = std::vector<Keyframe>;

/// Eases smoothly from key to key, and holds the first and the last value outside them.
inline float sample(const Curve& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe::time);
    if (next == curve.begin()) return curve.empty() ? 0 : next->value;
    const Keyframe& previous = *(next - 1);
    if (next == curve.end()) return previous.value;
    const float t = (time - previous.time) / (next->time - previous.time);
    return mix(previous.value, next->value, t * t * (3 - 2 * t));
}

}  // namespace engine
