#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/core/geometry.h"

namespace engine {

/// The whole pixels of a rectangle of pixels, its edges rounded to the nearest.
inline SDL_Rect pixelRect(Rect rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
            whole(rect.max.y) - whole(rect.min.y)};
}

}  // namespace engine
