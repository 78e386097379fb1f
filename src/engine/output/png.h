#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Reads a PNG file as 8-bit RGBA straight into the memory that `place` gives for its width and height, so that no
/// other copy of the picture is ever alive. False when the file cannot be read.
bool decodePng(const std::string& file, const std::function<std::uint8_t*(int width, int height)>& place);

/// The bytes of a PNG file of 8-bit RGB rows, `pitch` bytes apart.
std::string encodePng(const std::uint8_t* rgb, int width, int height, int pitch);

}  // namespace engine
