/*
 * Small stateless helpers for checks, integer ranges, colour and time text, and reversing strings.
 */
#include "frame/rules/utility.h"

#include <charconv>
#include <stdexcept>

#include "frame/rules/helper.h"

namespace game::Utility {

void Assert(bool condition, std::string_view message) {
    if (!condition) throw std::logic_error(cat("Assertion failure: ", message));
}

std::vector<int> Range(int startInclusive, int endExclusive) {
    std::vector<int> numbers;
    // An end at or below the start gives an empty list.
    for (int number = startInclusive; number < endExclusive; ++number) numbers.push_back(number);
    return numbers;
}

Color Colour(std::string_view str) {
    if (str.starts_with('#')) str.remove_prefix(1);
    if (str.size() < 6) return Color::white();
    const auto channel = [str](std::size_t at) {
        std::uint8_t value = 0;
        const char* end = str.data() + at + 2;
        // Parsing stops at the first character that is no hex digit, so stopping before `end`
        // means a bad pair. "80" gives 128 / 255, about 0.5.
        if (std::from_chars(end - 2, end, value, 16).ptr != end) throw std::invalid_argument(cat("no colour: ", str));
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), str.size() == 8 ? channel(6) : 1};
}

std::string TimeFormat(int secs) {
    return cat(secs / 60, ':', ROHelper::twoDigits(secs % 60));
}

std::string Reverse(std::string_view text) {
    // Reversing whole code points rather than bytes keeps multi-byte UTF-8 sequences intact.
    std::u32string characters = decodeUtf8(text);
    std::ranges::reverse(characters);
    return encodeUtf8(characters);
}

}  // namespace game::Utility
