#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/rules/store/store_value.h"

// The save's byte form: an [MS-NRBF] stream whose root is a dictionary of dictionaries. Bytes travel as std::string.
namespace game {

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encodeSave(const QVRItems& items);

/// Accepts only the types that a save holds, and takes time and memory in proportion to the input, whatever it is.
/// Throws SaveFormatError.
QVRItems decodeSave(std::string_view bytes);

/// Upper-case pairs joined by "-": "0A-FF-00".
std::string bytesToHexString(std::string_view bytes);
/// Reads that form, in either case. Throws SaveFormatError.
std::string HexStringToBytes(std::string_view s);
/// The same, but a byte may have a single digit, and the empty text is an error.
std::string cloudTextToBytes(std::string_view text);

}  // namespace game
