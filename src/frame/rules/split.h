#pragma once

#include <string_view>
#include <vector>

namespace game {

/// The pieces between the separators, empty ones included; an empty text is one piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

}  // namespace game
