#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions that prices and stats rest on. Each is defined for every input.
namespace game {

/// Truncates toward zero. NaN and values outside the range of int give the smallest int.
int toInt(double value);

/// Rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value);
int roundToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);

/// At most 7 significant digits and no trailing zeros: "0.3", "12", "1.234568E+07".
std::string formatFloat(float value);

/// An optionally signed decimal number, blanks around it allowed. Anything else, or an overflow, gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseLong(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// The digits of `value` × 10^`shift` (`value` finite and not negative), rounded first to `significant` digits and
/// then, with halves away from zero, to a whole number.
std::string wholeDigits(double value, int significant, int shift = 0);

}  // namespace game
