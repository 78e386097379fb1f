#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/game_namespace.h"

namespace game {

/// The names of the powers of 1000. BE repeats BD, so every later name stands one below its alphabetical place.
// clang-format off
enum class NumberUnits {
    N, K, M, B, T,
    AA, AB, AC, AD, AE, AF, AG, AH, AI, AJ, AK, AL, AM, AN, AO, AP, AQ, AR, AS, AT, AU, AV, AW, AX, AY, AZ,
    BA, BB, BC, BD, BE = BD, BF, BG, BH, BI, BJ, BK, BL, BM, BN, BO, BP, BQ, BR, BS, BT, BU, BV, BW, BX, BY, BZ,
};
// clang-format on

/// A whole number of any size that is never negative: gold, experience, hit points, damage, prices.
///
/// Minus signs are dropped (`Number(-5) == 5`) and a subtraction stops at zero. Scaling goes through a 32-bit float
/// factor and is rounded twice; the game's balance rests on the exact results.
class Number {
public:
    static const Number Zero;

    Number() = default;
    Number(int numInt);  // NOLINT(google-explicit-constructor): ints mix freely with numbers
    Number(std::floating_point auto) = delete;

    /// Plain digits ("12345"; empty is 0) or an amount and a unit ("1.5 K"). Throws std::invalid_argument otherwise.
    explicit Number(std::string_view num);

    /// The stored form: plain decimal digits.
    static std::string ConvertNumberToString(const Number& n);
    /// Throws std::overflow_error from 2^31 on.
    static int ConvertNumberToInt(const Number& n);
    static double ConvertNumberToDouble(const Number& n);
    /// How full a bar of size `b` is with `a` in it. May exceed 1, and is 0.01 for a tiny share of a large bar.
    static float ModTwoNumber(const Number& a, const Number& b);

    /// The short form for labels, in the current language: "12.3K", "1.2万", "1.234B".
    [[nodiscard]] std::string ToString() const;

    /// The index of the most significant group.
    [[nodiscard]] int units() const { return numbers.empty() ? 0 : static_cast<int>(numbers.size()) - 1; }
    /// The base-1000 group that weighs 1000^index; 0 above the top.
    int operator[](int index) const;
    int operator[](NumberUnits unit) const { return (*this)[static_cast<int>(unit)]; }
    void CopyNumber(const Number& num) { numbers = num.numbers; }

    friend bool operator==(const Number& a, const Number& b) = default;
    friend std::strong_ordering operator<=>(const Number& a, const Number& b);
    friend Number operator+(const Number& a, const Number& b);
    friend Number operator-(const Number& a, const Number& b);
    Number operator*(float factor) const;
    /// Multiplies by the single-precision reciprocal, so 25 / 50 is 0.
    Number operator/(float divisor) const { return *this * (1.0F / divisor); }

    Number& operator+=(const Number& other) { return *this = *this + other; }
    Number& operator-=(const Number& other) { return *this = *this - other; }
    Number& operator*=(float factor) { return *this = *this * factor; }
    Number& operator/=(float divisor) { return *this = *this / divisor; }

private:
    void AddUnits(int num) { numbers.push_back(static_cast<std::uint16_t>(num)); }
    void trim();

    std::vector<std::uint16_t> numbers;  // least significant first; the top group is never 0, so zero has none
};

/// The short display of values below 10^9. Digits are cut off, never rounded.
namespace BigNumber {

std::string getBigNumber(int num);
/// Plain digits below 100,000, otherwise K and M in every language.
std::string getUnitBigNumber(int num);

template <class Label>
void showBigNumber(const Label& text, int num) {
    text->setText(getBigNumber(num));
}

}  // namespace BigNumber
}  // namespace game
