/*
 * Calculates with whole numbers too large for the built-in types, kept in `numbers` as groups of
 * three decimal digits, lowest first. The top group must not be zero, because comparison goes
 * first by the count of groups; parsing, adding and subtracting therefore end with `trim`, and
 * zero is the empty list. Signs are dropped on the way in and a difference stops at zero, so these
 * operations give nothing negative. Scaling and ratios go through a double, and through
 * `Scientific` where a double overflows.
 */
#include "frame/rules/number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"

namespace game {
namespace {

constexpr int base = 1000;
constexpr int groupWidth = 3;
constexpr int productDigits = 15;
constexpr int letterCount = 26;
constexpr std::string_view singleLetterUnits = "NKMBT";
constexpr int firstPairUnit = static_cast<int>(NumberUnits::AA);
constexpr int repeatedUnit = static_cast<int>(NumberUnits::BD);
constexpr int billions = static_cast<int>(NumberUnits::B);
constexpr int trillions = static_cast<int>(NumberUnits::T);

[[noreturn]] void refuse(std::string_view text) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
}

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// -1 for a name that is no unit.
int unitIndex(std::string_view name) {
    if (name.size() == 1) {
        const auto at = singleLetterUnits.find(name[0]);
        // The position in the string is the unit itself: N is 0, K is 1 and M is 2.
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'B' || name[1] < 'A' || name[1] > 'Z') return -1;
    const int place = firstPairUnit + (name[0] - 'A') * letterCount + (name[1] - 'A');
    // Names after `repeatedUnit` count one place lower than their letters say, so the name right
    // after it reads as the same unit. `unitName` reverses this and skips that name.
    return place > repeatedUnit ? place - 1 : place;
}

/// The two-letter names go on past BZ (CA ... ZZ); after them comes the power of ten.
std::string unitName(int units) {
    if (units == billions && isChinese()) return isTraditionalChinese() ? "十億" : "十亿";
    if (units == trillions && isChinese()) return isTraditionalChinese() ? "萬億" : "万亿";
    if (units < firstPairUnit) return std::string(singleLetterUnits.substr(units, 1));
    const int place = (units > repeatedUnit ? units + 1 : units) - firstPairUnit;
    if (place >= letterCount * letterCount) return "e" + std::to_string(units * groupWidth);
    // The braces make a string of these two characters.
    return {static_cast<char>('A' + place / letterCount), static_cast<char>('A' + place % letterCount)};
}

/// "1.5 K" as "1500".
std::string expandUnit(std::string_view text) {
    const auto blank = text.find(' ');
    const std::string_view amount = text.substr(0, blank);
    const auto point = amount.find('.');
    const std::string_view whole = amount.substr(0, point);
    std::string fraction(point == std::string_view::npos ? "" : amount.substr(point + 1));
    const int units = unitIndex(text.substr(blank + 1));
    // A negative unit has to be refused before the cast to an unsigned size below.
    if (units < 0 || !allDigits(whole) || !allDigits(fraction)) refuse(text);

    const auto top = parseInt(whole);
    // The part before the point may exceed three digits, as in "1500 K", but only up to 65535 for
    // plain units and 32767 for the others.
    if (!top || *top > (units == 0 ? UINT16_MAX : INT16_MAX)) refuse(text);
    // The first resize cuts or pads to three decimals, the second adds the unit's remaining zeros.
    // "1.2345 M" keeps "234", which becomes "234000" and gives "1234000". With the unit N the
    // fraction vanishes.
    fraction.resize(groupWidth, '0');
    fraction.resize(static_cast<std::size_t>(units) * groupWidth, '0');
    return std::string(whole) + fraction;
}

std::string padded(int group) {
    // Adding 1000 forces four digits, of which the first is cut: 7 becomes 1007 and then "007".
    // The group must lie between 0 and 999.
    return std::to_string(base + group).substr(1);
}

/// A number as `leading` × 10^`exponent`, for values that a double cannot hold.
struct Scientific {
    double leading;
    int exponent;
};

// Reads the first 20 digits, more than a double can tell apart, and counts the rest as the
// exponent. A number of 25 digits gets the exponent 5.
Scientific scientific(const Number& n) {
    constexpr std::size_t kept = 20;
    std::string digits = Number::ConvertNumberToString(n);
    const std::size_t dropped = digits.size() > kept ? digits.size() - kept : 0;
    digits.resize(digits.size() - dropped);
    return {std::strtod(digits.c_str(), nullptr), static_cast<int>(dropped)};
}

// Cuts off and does not round: 12345 with the unit 1000 gives "12.3". The unit must be at least
// 10, or the inner division has a zero divisor.
std::string withOneDecimal(int num, int unit, const char* suffix) {
    return std::to_string(num / unit) + "." + std::to_string(num % unit / (unit / 10)) + suffix;
}

std::string withLatinUnit(int num) {
    return num < 1'000'000 ? withOneDecimal(num, 1'000, "K") : withOneDecimal(num, 1'000'000, "M");
}

}  // namespace

// Constant initialization makes this ready before any static object whose constructor runs at
// start-up.
constinit const Number Number::Zero;

Number::Number(int numInt) {
    // Widened first, since the lowest int has no positive counterpart as an int. The loop ends at
    // the last group that is not zero, so no trim is needed.
    for (long long rest = std::llabs(numInt); rest != 0; rest /= base) AddUnits(static_cast<int>(rest % base));
}

Number::Number(std::string_view num) {
    std::string digits(num);
    std::erase(digits, '-');
    if (digits.find(' ') != std::string::npos) digits = expandUnit(digits);
    if (!allDigits(digits)) refuse(num);

    numbers.reserve(digits.size() / groupWidth + 1);
    // Cuts groups from the end, so "1234567" gives 567, 234 and 1. An empty text gives zero, and
    // groups made of leading zeros are trimmed afterwards.
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > groupWidth ? end - groupWidth : 0;
        int group = 0;
        for (std::size_t i = begin; i < end; ++i) group = group * 10 + (digits[i] - '0');
        AddUnits(group);
        end = begin;
    }
    trim();
}

void Number::trim() {
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
}

int Number::operator[](int index) const {
    // Groups beyond the top read as 0, which lets sums and differences run over numbers of unequal
    // length.
    return index >= 0 && index < std::ssize(numbers) ? numbers[index] : 0;
}

std::string Number::ConvertNumberToString(const Number& n) {
    std::string digits = std::to_string(n[n.units()]);
    // Groups below the top need their leading zeros: 1 and 5 make "1005", not "15".
    for (int i = n.units() - 1; i >= 0; --i) digits += padded(n[i]);
    return digits;
}

int Number::ConvertNumberToInt(const Number& n) {
    const std::string digits = ConvertNumberToString(n);
    if (const auto value = parseInt(digits)) return *value;
    throw std::overflow_error(digits + " does not fit an int");
}

double Number::ConvertNumberToDouble(const Number& n) {
    // Beyond this unit a double can no longer hold every whole number. `strtod` reads the digits
    // instead, and gives infinity when they are out of range, which callers test for.
    if (n.units() > trillions) return std::strtod(ConvertNumberToString(n).c_str(), nullptr);
    double exact = 0;
    for (int i = n.units(); i >= 0; --i) exact = exact * base + n[i];
    return exact;
}

std::string Number::ToString() const {
    const int top = units();
    if (top < billions) return BigNumber::getBigNumber(ConvertNumberToInt(*this));

    std::string text = std::to_string((*this)[top]);
    // The group below the top supplies up to three decimals and lower groups are ignored. A top of
    // 1 over 50 gives "1.050", then "1.05".
    if (const int below = (*this)[top - 1]; below != 0) {
        text += "." + padded(below);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + unitName(top);
}

std::strong_ordering operator<=>(const Number& a, const Number& b) {
    if (a.numbers.size() != b.numbers.size()) return a.numbers.size() <=> b.numbers.size();
    return std::lexicographical_compare_three_way(a.numbers.rbegin(), a.numbers.rend(), b.numbers.rbegin(),
                                                  b.numbers.rend());
}

Number operator+(const Number& a, const Number& b) {
    // One column more than the longer number, to take the last carry: 999 + 1 leaves 0 and carries
    // 1 into it. If nothing is carried, the trim removes it.
    const int top = std::max(a.units(), b.units()) + 1;
    Number sum;
    sum.numbers.reserve(top + 1);
    for (int i = 0, carry = 0; i <= top; ++i) {
        const int column = carry + a[i] + b[i];
        sum.AddUnits(column % base);
        carry = column / base;
    }
    sum.trim();
    return sum;
}

Number operator-(const Number& a, const Number& b) {
    // With `a` the larger from here on, no borrow is left over after the top group. For 1000 - 1
    // the lowest column is -1, which becomes 999 with a borrow, and the top becomes 0 and is
    // trimmed.
    if (a <= b) return Number::Zero;
    Number difference;
    difference.numbers.reserve(a.numbers.size());
    for (int i = 0, borrow = 0; i <= a.units(); ++i) {
        const int column = a[i] - borrow - b[i];
        borrow = column < 0 ? 1 : 0;
        difference.AddUnits(column + borrow * base);
    }
    difference.trim();
    return difference;
}

Number Number::operator*(float factor) const {
    // Comes before the test for infinity, so zero times infinity is zero and does not throw.
    if (std::isnan(factor) || factor <= 0 || *this == Zero) return Zero;
    if (std::isinf(factor)) throw std::overflow_error("a number was scaled by infinity");

    const double product = ConvertNumberToDouble(*this) * factor;
    if (std::isfinite(product)) return Number(wholeDigits(product, productDigits));
    // The product is too large for a double, so only the leading digits are scaled and the power
    // of ten is handed on separately.
    const auto [leading, exponent] = scientific(*this);
    return Number(wholeDigits(leading * factor, productDigits, exponent));
}

float Number::ModTwoNumber(const Number& a, const Number& b) {
    // Only a larger count of groups is capped at 1. With equal counts the true ratio is returned,
    // so 900 to 300 gives 3.
    if (a.units() > b.units()) return 1;
    // A much smaller part still shows as one hundredth: for 5 of 2000, 5 is below 20.
    if (a.units() < b.units() && a < b / 100) return 0.01F;
    if (a == Zero || b == Zero) return 0;

    const double part = ConvertNumberToDouble(a);
    const double whole = ConvertNumberToDouble(b);
    if (b.units() < billions) return static_cast<float>(part) / static_cast<float>(whole);
    if (std::isfinite(part) && std::isfinite(whole)) return static_cast<float>(part / whole);

    const Scientific top = scientific(a);
    const Scientific bottom = scientific(b);
    // The two dropped powers of ten are brought back as their difference, which stays small when
    // the numbers are of similar size.
    return static_cast<float>(top.leading / bottom.leading * std::pow(10.0, top.exponent - bottom.exponent));
}

std::string BigNumber::getBigNumber(int num) {
    if (num < 10'000) return std::to_string(num);
    if (!isChinese()) return withLatinUnit(num);
    const bool traditional = isTraditionalChinese();
    // In Chinese 9999999 gives "999.9万" and 12345678 gives "1.2千万".
    if (num < 10'000'000) return withOneDecimal(num, 10'000, traditional ? "萬" : "万");
    return withOneDecimal(num, 10'000'000, traditional ? "千萬" : "千万");
}

std::string BigNumber::getUnitBigNumber(int num) {
    return num < 100'000 ? std::to_string(num) : withLatinUnit(num);
}

}  // namespace game
