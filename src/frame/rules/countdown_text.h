#pragma once

#include <string>

#include "engine/core/strings.h"
#include "frame/rules/numeric.h"

namespace game {

/// The whole seconds as "hh:mm:ss". Hours do not wrap into days.
inline std::string countdownText(double seconds) {
    const int whole = seconds > 0 ? toInt(seconds) : 0;
    const auto twoDigits = [](int value) { return engine::cat(value < 10 ? "0" : "", value); };
    return engine::cat(twoDigits(whole / 3600), ':', twoDigits(whole % 3600 / 60), ':', twoDigits(whole % 60));
}

}  // namespace game
