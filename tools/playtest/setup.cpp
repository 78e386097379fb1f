#include "playtest/setup.h"

namespace playtest {

void Setup::declare(app::CommandLine& commandLine) {
    options.declare(commandLine);
    commandLine.option("--seed", "N", seed, "Seeds the game's generator");
    commandLine.option("--now", "yyyyMMddHHmmss", now, "The time at the start");
    commandLine.option("--size", "WxH", size, "The screen, in pixels");
}

}  // namespace playtest
