#pragma once

#include <string>

#include "engine/core/strings.h"
#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"

namespace game {

/// The whole seconds as "hh:mm:ss". Hours do not wrap into days.
inline std::string countdownText(double seconds) {
    const int whole = seconds > 0 ? toInt(seconds) : 0;
    const auto twoDigits = [](int value) { return engine::cat(value < 10 ? "0" : "", value); };
    return engine::cat(twoDigits(whole / 3600), ':', twoDigits(whole % 3600 / 60), ':', twoDigits(whole % 60));
}

/// The same, with the days in front from 25 hours on.
inline std::string timeLeftText(double seconds) {
    constexpr int secondsPerDay = 86400;
    constexpr int shortestWithDays = 90000;
    if (seconds < shortestWithDays) return countdownText(seconds);
    const auto whole = static_cast<long long>(seconds);
    return engine::cat(whole / secondsPerDay, T("C5_Days"), ' ',
                       countdownText(static_cast<double>(whole % secondsPerDay)));
}

}  // namespace game
