/*
 * Turns bytes into dash-separated pairs of hex digits and back, so the bytes 10 and 255 become
 * "0A-FF". Both readers share one parser and differ in how short a group may be and in whether
 * empty text is accepted.
 */
#include <array>
#include <charconv>

#include "data/rules/store/save_format.h"

namespace game {
namespace {

constexpr char separator = '-';

std::string parseHex(std::string_view text, std::size_t fewestDigits) {
    std::string bytes;
    // A text of n bytes has 3n - 1 characters, so this reserves exactly n.
    bytes.reserve(text.size() / 3 + 1);
    for (;;) {
        const std::string_view digits = text.substr(0, text.find(separator));
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        // The number must use up the whole group, so "1G" is refused. A trailing dash leaves an
        // empty group, which fails too.
        if (digits.size() < fewestDigits || digits.size() > 2 ||
            std::from_chars(digits.data(), end, byte, 16).ptr != end) {
            throw SaveFormatError("bad hex text at byte " + std::to_string(bytes.size()));
        }
        bytes += static_cast<char>(byte);
        if (digits.size() == text.size()) return bytes;
        text.remove_prefix(digits.size() + 1);
    }
}

}  // namespace

std::string bytesToHexString(std::string_view bytes) {
    // Without this the length below would wrap around, being 0 * 3 - 1 in an unsigned type.
    if (bytes.empty()) return {};
    // Two digits for each byte value, so that the late game's mirror of over a megabyte costs no more than a copy.
    static constexpr auto pairs = [] {
        constexpr std::string_view digits = "0123456789ABCDEF";
        std::array<std::array<char, 2>, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) table[byte] = {digits[byte / 16], digits[byte % 16]};
        return table;
    }();
    std::string text(bytes.size() * 3 - 1, separator);
    char* out = text.data();
    for (const char byte : bytes) {
        // A plain char may be negative from 0x80 up, hence the cast before indexing.
        const auto& pair = pairs[static_cast<unsigned char>(byte)];
        out[0] = pair[0];
        out[1] = pair[1];
        out += 3;
    }
    return text;
}

std::string HexStringToBytes(std::string_view s) {
    return s.empty() ? std::string() : parseHex(s, 2);
}

std::string cloudTextToBytes(std::string_view text) {
    // Accepts "A-FF" as well as "0A-FF", but throws on empty text.
    return parseHex(text, 1);
}

}  // namespace game
