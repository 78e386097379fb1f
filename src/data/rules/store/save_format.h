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

/// The root dictionary's version counter, which readers pass over, is the number of items, as in a dictionary that was
/// filled afresh.
std::string encodeSave(const QVRItems& items);
/// The same, with `generation` as that counter: it tells which of two saves of one game was made later.
std::string encodeSave(const QVRItems& items, int generation);

/// A save as read, with its root dictionary's version counter.
struct DecodedSave {
    QVRItems items;
    int generation = 0;
};

/// Accepts only the types that a save holds, and takes time and memory in proportion to the input, whatever it is.
/// Throws SaveFormatError.
DecodedSave decodeSaveWithGeneration(std::string_view bytes);
QVRItems decodeSave(std::string_view bytes);

/// Upper-case pairs joined by "-": "0A-FF-00".
std::string bytesToHexString(std::string_view bytes);
/// Reads that form, in either case. Throws SaveFormatError.
std::string HexStringToBytes(std::string_view s);
/// The same, but a byte may have a single digit, and the empty text is an error.
std::string cloudTextToBytes(std::string_view text);

}  // namespace game
