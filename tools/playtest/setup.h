#pragma once

#include <functional>
#include <string>

#include "app/options.h"
#include "engine/core/geometry.h"
#include "platform/clock.h"

namespace playtest {

/// How a driven game starts: the game's own options and those that make a run repeatable, as they were typed.
/// Without a data folder the game gets a temporary one.
struct Setup {
    app::Options options = {};
    std::string seed = "1";
    /// yyyyMMddHHmmss, in UTC+8. The default is noon on a Monday.
    std::string now = "20260105120000";
    std::string size = "720x1280";
    /// A last word on the settings, for tests.
    std::function<void(platform::Settings&)> adjust = {};

    void declare(app::CommandLine& commandLine);

    /// Each throws std::runtime_error, naming the option, when it was mistyped.
    int seedNumber() const;
    platform::LocalTime start() const;
    engine::Vec2 screenSize() const;
    /// Throws as a game started with these options would, without starting one.
    void check() const;
};

}  // namespace playtest
