#pragma once

#include <string>
#include <string_view>

#include "frame/rules/singleton.h"

namespace game {

/// Asks the native side of the application for a value.
class RONativeBridge : public PersistentSingleton<RONativeBridge> {
public:
    /// No edition has a native side that answers, so every function gives the empty text.
    std::string CallNative(std::string_view /*function*/, std::string_view /*parameter*/) const { return {}; }
};

}  // namespace game
