#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Reads a PNG file as 8-bit RGBA straight into the memory that `place` gives for its width and height, so that no
/// other copy of the picture is ever alive. False when the file cannot be read.
bool decodePng(const std::string& file, const std::function<std::uint8_t*(int width, int height)>& place);

/// Reads a PNG file of 8-bit RGB or RGBA rows, with no colour space of its own, a row at a time, top first, as the
/// same RGBA bytes as `decodePng` gives: `begin` learns the size and may decline, then `row` gets each row, and may
/// stop the reading. False unless every row was read; `begin` is not called for a file of any other form.
bool decodePngRows(const std::string& file, const std::function<bool(int width, int height)>& begin,
                   const std::function<bool(const std::uint8_t* rgba)>& row);

/// The bytes of a PNG file of 8-bit RGB rows, `pitch` bytes apart.
std::string encodePng(const std::uint8_t* rgb, int width, int height, int pitch);

}  // namespace engine
