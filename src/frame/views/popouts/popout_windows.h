#pragma once

#include <string_view>

namespace game {

class SLPopoutController;

inline constexpr std::string_view windowFolder = "Windows/";

/// Makes the window of a path such as "Windows/PopoutConfirm" in the active scene, not yet set up.
/// Throws `std::invalid_argument`, and makes nothing, for an unknown path.
SLPopoutController& instantiateWindow(std::string_view path);

}  // namespace game
