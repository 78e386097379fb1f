/*
 * Wraps texts in colour tags, so that callers name a colour or a purpose and the hex codes stay
 * here.
 */
#include "hiring/rules/tinted_text.h"

#include "frame/rules/game_manager.h"

namespace game::hiring {
namespace {

std::string tinted(std::string_view hex, std::string_view txt) {
    return cat("<color=#", hex, ">", txt, "</color>");
}

}  // namespace

std::string getTextColor(std::string_view color, std::string_view txt) {
    if (color == "red") return tinted("FF0000FF", txt);
    if (color == "green") return tinted("68C26CFF", txt);
    if (color == "blue") return tinted("3485FFFF", txt);
    return {};
}

std::string getTextColor(const Number& addNum, const Number& num) {
    // `addNum` decides the colour alone: 5 and 120 give a green "120", 0 and 120 a plain one.
    return addNum > 0 ? getTextColor("green", num.ToString()) : num.ToString();
}

std::string goldenText(std::string_view txt) {
    return tinted("DC9B3FFF", txt);
}

std::string greyText(std::string_view txt) {
    return tinted("C9C9C9", txt);
}

}  // namespace game::hiring
