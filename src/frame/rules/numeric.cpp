/*
 * Converts between floating-point values, ints and text, with the edge cases settled before the
 * library call that would mishandle them. The int conversions round in double and then pass
 * through `toInt`, which alone checks the range. The parsers share one template that takes the
 * whole text or nothing. `wholeDigits` rounds on decimal text instead of by arithmetic, so its
 * result may be longer than any integer type holds.
 */
#include "frame/rules/numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace game {
namespace {

constexpr int floatDigits = 7;

template <class T>
std::optional<T> parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // `from_chars` refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A partial read counts as failure: "12abc" stops at the "a".
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Adds one to a run of decimal digits: "199" gives "200", "99" turns to "00" and then "100", and
// an empty run gives "1".
void increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

}  // namespace

int toInt(double value) {
    // The cast truncates, so the open bounds lie one beyond the range of int: 2147483647.9 still
    // fits. NaN fails both comparisons, and the cast, undefined for such values, is skipped.
    const bool fits = value > -2147483649.0 && value < 2147483648.0;
    return fits ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

double roundHalfEven(double value) {
    // Halves go to even under the default floating-point rounding mode, which this call follows.
    return std::nearbyint(value);
}

int roundToInt(double value) {
    return toInt(roundHalfEven(value));
}

int floorToInt(double value) {
    return toInt(std::floor(value));
}

int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*G", floatDigits, static_cast<double>(value));
    return text.data();
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<long long> parseLong(std::string_view text) {
    return parse<long long>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::string wholeDigits(double value, int significant, int shift) {
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significant - 1);
    const std::string_view scientific(buffer.data(), printed.ptr);
    const auto exponentAt = scientific.find('e');

    // The number of digits before the decimal point once shifted. 12345.67 to 3 digits prints as
    // "1.23e+04", so the count is 5 and "123" is padded to "12300".
    const int wholeCount = parseInt(scientific.substr(exponentAt + 1)).value_or(0) + shift + 1;
    // Below 0.1 nothing can round up to 1. A count of 0 must go on: 0.5 has the digits "5000000",
    // keeps none of them, and rounds up to "1".
    if (wholeCount < 0) return "0";

    std::string digits(scientific.substr(0, exponentAt));
    std::erase(digits, '.');
    const auto length = static_cast<std::size_t>(wholeCount);
    const bool roundUp = length < digits.size() && digits[length] >= '5';
    digits.resize(length, '0');
    if (roundUp) increment(digits);
    return digits.empty() ? "0" : digits;
}

}  // namespace game
