#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace gallery {

/// Puts the pictures <folder>/<name>.png, all `pictureSize` large, side by side in one labelled PNG file.
void writeSheet(const std::string& file, const std::string& folder, const std::vector<std::string>& names,
                engine::Vec2 pictureSize);

}  // namespace gallery
