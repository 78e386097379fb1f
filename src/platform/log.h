#pragma once

#include <string_view>

namespace platform {

using LogSink = void (*)(std::string_view line);

/// Says where this layer's debug lines go. Until then they go nowhere.
void setLogSink(LogSink sink);
void log(std::string_view line);

}  // namespace platform
