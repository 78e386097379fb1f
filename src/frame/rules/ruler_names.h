#pragma once

#include <string>

namespace game {

/// A given name in the current language.
std::string randomRulerName();

/// The number of a generation as it stands before the word for it: "3 " in English, a numeral in Chinese up to 999.
std::string generationNumeral(int generation);
/// The Chinese digit of 0 to 9; "" for anything else.
std::string chineseDigit(int digit);

}  // namespace game
