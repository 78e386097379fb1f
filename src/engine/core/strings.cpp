/*
 * Converts text between UTF-8 and code points, one sequence at a time, and shortens demangled type
 * names.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7FU >> length);
        int read = 1;
        // Stops in front of a byte that does not continue the sequence, so that byte is decoded
        // next as a lead of its own.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && code <= 0x10FFFF);
        result += whole ? code : replacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast to char keeps the low byte: one trailing byte gives 0x7FC0, hence C0; two give
        // E0, three F0.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
        result += static_cast<char>(marker | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments:
    // "engine::Ref<game::Hero>" becomes "Ref<game::Hero>".
    const auto scope = name.rfind("::", name.find('<'));
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace engine
