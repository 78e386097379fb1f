#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct RichCharacter {
    char32_t code;
    /// None outside any `<color>` tag.
    std::optional<Color> color;
};

/// Reads `<color=#RRGGBB[AA]>` and named colours, drops `<b>`, `<i>` and `<size>` tags, and keeps whatever else looks
/// like a tag as plain text.
std::vector<RichCharacter> parseRichText(std::string_view text);

}  // namespace engine
