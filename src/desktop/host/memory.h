#pragma once

#include <string>

#include "platform/device.h"

namespace desktop {

/// What a stand-in remembers between launches. It is the phone's and not the game's, so wiping the game leaves it.
inline platform::Preferences openMemory(const platform::Device& device, const std::string& standIn) {
    return platform::Preferences(platform::Files(device.files.path("stand-ins/" + standIn)));
}

}  // namespace desktop
