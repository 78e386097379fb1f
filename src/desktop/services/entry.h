#pragma once

// What the local services' library offers the program that loads it.

#include <string>

#include "desktop/local_services.h"

namespace desktop {

/// Starts the services; the caller owns them. Throws `std::runtime_error` when the port is taken.
using ServicesEntry = LocalServices* (*)(const platform::Settings& settings, const std::string& folder,
                                         const platform::Clock& clock, int port);
inline constexpr const char* servicesEntryName = "quillmarchStartLocalServices";

}  // namespace desktop
