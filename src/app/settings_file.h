#pragma once

#include <string>

#include "platform/settings.h"

namespace app {

/// Lays the values of a TOML file over `settings`; docs/settings.toml lists them all. An unreadable file, a value of
/// the wrong kind or an unknown key throws std::runtime_error, which names the place and never a value.
void readSettingsFile(const std::string& path, platform::Settings& settings);

}  // namespace app
