#include <charconv>

#include "data/rules/store/save_format.h"

namespace game {
namespace {

constexpr char separator = '-';

std::string parseHex(std::string_view text, std::size_t fewestDigits) {
    std::string bytes;
    bytes.reserve(text.size() / 3 + 1);
    for (;;) {
        const std::string_view digits = text.substr(0, text.find(separator));
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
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
    if (bytes.empty()) return {};
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text(bytes.size() * 3 - 1, separator);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i * 3] = digits[byte / 16];
        text[i * 3 + 1] = digits[byte % 16];
    }
    return text;
}

std::string HexStringToBytes(std::string_view s) {
    return s.empty() ? std::string() : parseHex(s, 2);
}

std::string cloudTextToBytes(std::string_view text) {
    return parseHex(text, 1);
}

}  // namespace game
