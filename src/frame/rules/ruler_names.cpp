/*
 * Draws ruler names and writes generation numbers to suit the current language. Any language that
 * is not Chinese gets the English names and plain digits. Only the names differ between the two
 * Chinese scripts; the numerals are shared.
 */
#include "frame/rules/ruler_names.h"

#include <array>

#include "frame/rules/localization.h"
#include "frame/rules/utility.h"

namespace game {
namespace {

constexpr std::array englishNames{"William", "Henry",     "Stephen",   "Richard", "John",   "Edward",
                                  "Mary",    "Elizabeth", "James",     "Ann",     "George", "Victoria",
                                  "Anna",    "Alice",     "Katherine", "Maria",   "Melody"};
// This list has 18 names and the English one 17, so an index does not carry a name from one
// language to the other.
constexpr std::array chineseNames{"亚历山大", "威廉", "亨利",     "斯蒂芬", "理查",   "约翰",
                                  "爱德华",   "玛丽", "伊丽莎白", "詹姆士", "安妮",   "乔治",
                                  "维多利亚", "路易", "安娜",     "爱丽丝", "凯特琳", "玛丽亚"};
/// The same names in the same order, written as a reader of Traditional Chinese spells them.
constexpr std::array traditionalNames{"亞歷山大", "威廉", "亨利",     "斯蒂芬", "理查",   "約翰",
                                      "愛德華",   "瑪麗", "伊麗莎白", "詹姆士", "安妮",   "喬治",
                                      "維多利亞", "路易", "安娜",     "愛麗絲", "凱特琳", "瑪麗亞"};
// Catches a name added to only one of the Chinese lists, but not a difference in order.
static_assert(traditionalNames.size() == chineseNames.size());
constexpr std::array chineseDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Builds tens and hundreds from single digits. The leading one is written out: 10 gives "一十" and
// 15 gives "一十五". From 1000 on the number stays in plain digits.
std::string chineseNumeral(int number) {
    if (number < 10) return chineseDigit(number);
    if (number < 100) return chineseDigit(number / 10) + "十" + (number % 10 == 0 ? "" : chineseDigit(number % 10));
    if (number > 999) return cat(number);
    const int rest = number % 100;
    const std::string hundreds = chineseDigit(number / 100) + "百";
    // A missing tens place is marked by "零": 105 gives "一百零五", while 110 gives "一百一十". The rest is
    // below 100, so the recursion goes one level deep.
    return rest == 0 ? hundreds : cat(hundreds, rest < 10 ? "零" : "", chineseNumeral(rest));
}

}  // namespace

std::string randomRulerName() {
    if (!isChinese()) return Utility::AnyOf(englishNames);
    return isTraditionalChinese() ? Utility::AnyOf(traditionalNames) : Utility::AnyOf(chineseNames);
}

std::string generationNumeral(int generation) {
    return isChinese() ? chineseNumeral(generation) : cat(generation, ' ');
}

std::string chineseDigit(int digit) {
    return digit >= 0 && digit < std::ssize(chineseDigits) ? chineseDigits[digit] : "";
}

}  // namespace game
