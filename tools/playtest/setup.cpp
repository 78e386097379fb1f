/*
 * Keeps the options as typed text and converts them on request, so a mistyped one goes unnoticed
 * until its getter or check() runs. check() calls the same getters for their exceptions alone and
 * drops the results.
 */
#include "playtest/setup.h"

#include <array>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/core/strings.h"

namespace playtest {

void Setup::declare(app::CommandLine& commandLine) {
    options.declare(commandLine);
    commandLine.option("--seed", "N", seed, "Seeds the game's generator");
    commandLine.option("--now", "yyyyMMddHHmmss", now, "The time at the start");
    commandLine.option("--size", "WxH", size, "The screen, in pixels");
}

int Setup::seedNumber() const {
    return app::parseInteger(seed, "--seed", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

platform::LocalTime Setup::start() const {
    std::tm fields{};
    const char* end = strptime(now.c_str(), "%Y%m%d%H%M%S", &fields);
    // Takes the fields without any time zone shift, so the result counts the seconds of the clock
    // time as typed; gmtime_r below reads it back the same way.
    const std::time_t moment = timegm(&fields);
    // The system would take 30 February for 2 March: only a time that reads back the same is one.
    std::tm readBack{};
    // Fourteen digits and the terminator need 15 characters.
    std::array<char, 16> written{};
    const bool exists = gmtime_r(&moment, &readBack) &&
                        std::strftime(written.data(), written.size(), "%Y%m%d%H%M%S", &readBack) > 0 &&
                        now == written.data();
    // tm_year counts from 1900, so the years 1970 to 2199 pass.
    if (!end || *end != '\0' || !exists || readBack.tm_year < 70 || readBack.tm_year > 299) {
        throw std::runtime_error(engine::cat("--now: \"", now, "\" is not a time of the form yyyyMMddHHmmss"));
    }
    return platform::LocalTime(std::chrono::seconds(moment));
}

engine::Vec2 Setup::screenSize() const {
    const std::size_t cross = size.find('x');
    if (cross == std::string::npos)
        throw std::runtime_error(engine::cat("--size: \"", size, "\" is not of the form WxH"));
    const auto side = [](const std::string& digits) {
        return static_cast<float>(app::parseInteger(digits, "--size", 16, 8192));
    };
    // "720x1280" is cut at the first x into 720 and 1280.
    return {side(size.substr(0, cross)), side(size.substr(cross + 1))};
}

void Setup::check() const {
    seedNumber();
    start();
    screenSize();
    // A copy, so that the folder filled in below never reaches the options the game starts with.
    app::Options resolvable = options;
    // Only the games make the folder.
    if (resolvable.dataDir.empty()) resolvable.dataDir = ".";
    resolvable.resolve();
}

}  // namespace playtest
