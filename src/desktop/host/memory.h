#pragma once

#include <string>

#include "engine/core/log.h"
#include "platform/device.h"

namespace desktop {

/// What a stand-in remembers between launches. It is the phone's and not the game's, so wiping the game leaves it.
/// Where its folder cannot be made or read, as in a read-only data folder, the stand-in remembers in memory until the
/// game quits.
inline platform::Preferences openMemory(const platform::Device& device, const std::string& standIn) {
    try {
        return platform::Preferences(platform::Files(device.files.path("stand-ins/" + standIn)));
    } catch (const platform::FileError& error) {
        engine::logWarning(std::string(error.what()) +
                           "; until the game quits, the phone remembers in memory what it learns");
        return {};
    }
}

/// Writes down what a stand-in remembers. A full or read-only folder keeps what it last took, and the phone goes on.
inline void keep(platform::Preferences& memory) {
    try {
        memory.flush();
    } catch (const platform::FileError& error) {
        engine::logWarning(error.what());
    }
}

}  // namespace desktop
