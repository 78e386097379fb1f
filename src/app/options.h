#pragma once

#include <string>

#include "app/command_line.h"
#include "platform/settings.h"

namespace app {

/// What a game is started with.
struct Launch {
    platform::Settings settings;
    std::string dataFolder;
};

/// The options that every program which runs the game takes, as they were typed. An empty one was not given.
struct Options {
    std::string language = {};
    std::string channel = {};
    std::string dataDir = {};
    std::string config = {};
    bool verbose = false;

    void declare(CommandLine& commandLine);
    /// Sets how much the log prints.
    void setUpLog() const;
    /// The defaults, then the settings file, then the options. Throws std::runtime_error on a bad value.
    Launch resolve() const;
};

/// Finds the built assets from where the program is. Throws std::runtime_error when they are missing.
std::string findAssetFolder();

/// Throws std::runtime_error when there is no such channel.
platform::Channel channelNamed(const std::string& name);

}  // namespace app
