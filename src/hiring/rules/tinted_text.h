#pragma once

#include <string>
#include <string_view>

#include "frame/rules/number.h"

// The colour tags of the hiring and growth texts. They read best on a dark ground.
namespace game::hiring {

/// `color` is "red", "green" or "blue"; any other gives an empty text.
std::string getTextColor(std::string_view color, std::string_view txt);
/// `num`, in green when `addNum` is above 0.
std::string getTextColor(const Number& addNum, const Number& num);
std::string goldenText(std::string_view txt);
std::string greyText(std::string_view txt);

}  // namespace game::hiring
