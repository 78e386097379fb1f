/*
 * Checks the game's large unsigned numbers: reading digits and units, arithmetic, scaling by a
 * float, the fill of a bar and the display in three languages. The expected values include the
 * roundings and cut-offs of each step, so they are part of the rules and not mere tolerance. The
 * last test covers the plain conversions and float printing beside them.
 */
#include "frame/rules/number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"
#include "support/game_test.h"

namespace game {
namespace {

// Writes the leading digits followed by the zeros, so powerOfTen(3, "15") is 15000. Going through
// text allows values such as 10^400, which no double can hold.
Number powerOfTen(int exponent, std::string leading = "1") {
    return Number(leading.append(exponent, '0'));
}

TEST(NumberTest, ParsesDigitsAndUnits) {
    // A sign is dropped, and what lies below one is cut, not rounded: 1.2345 K is 1234.5 and is
    // stored as 1234.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},        {"-", "0"},        {"-42", "42"},        {"000123", "123"},
        {"1000", "1000"}, {"1.5 K", "1500"}, {"1.2345 K", "1234"}, {"2.75 B", "2750000000"},
        {"3.7 N", "3"},   {"0.5 K", "500"},
    };
    for (const auto& [text, stored] : cases) EXPECT_EQ(Number::ConvertNumberToString(Number(text)), stored) << text;
    EXPECT_EQ(Number("1.5 BE"), Number("1.5 BD"));
    EXPECT_EQ(Number("1 BF"), powerOfTen(35 * 3));
    // The magnitude of INT_MIN is one more than an int can hold, so it must not be negated as an
    // int.
    EXPECT_EQ(Number(INT_MIN), Number("2147483648"));
}

TEST(NumberTest, RefusesMalformedTextAndOverflow) {
    // A fraction needs a unit, with exactly one space before it and capital letters. The last two
    // texts are well formed but their leading part is too large.
    for (const char* text : {"12a", "1.5", "1 k", "1 CA", " 1 K", "1  K", "1 ", "x K", "1.x K", "32768 K", "65536 N"}) {
        EXPECT_THROW(Number{text}, std::invalid_argument) << text;
    }
    EXPECT_THROW(Number::ConvertNumberToInt(Number("2147483648")), std::overflow_error);
}

TEST(NumberTest, AddsSubtractsAndComparesWithoutSigns) {
    EXPECT_EQ(Number(999'999) + 1, 1'000'000);
    EXPECT_EQ(1'000'000 - Number(1), 999'999);
    EXPECT_EQ(Number(1'000'000) - 999'999, 1);
    // There are no negative results: taking away more than there is gives 0.
    EXPECT_EQ(Number(5) - 7, 0);
    EXPECT_EQ(Number(5), -5);
    // Comparing the last three digits first would get this wrong, since 999 is more than 001.
    EXPECT_LT(Number(1'999), 2'001);
    EXPECT_GT(Number(1'000), 999);
}

TEST(NumberTest, ScalesThroughAFloatAndRoundsTwice) {
    // Halves go up, but the factor is the nearest float: 0.3F lies just above 0.3, so 3703.5
    // becomes 3704, while 0.7F lies just below 0.7 and 8641.5 becomes 8641. Negative factors and
    // NaN give 0.
    const std::tuple<int, float, int> products[] = {
        {12345, 10, 123450}, {12345, 0.3F, 3704}, {12345, 0.7F, 8641}, {12345, 0.5F, 6173},
        {3, 0.5F, 2},        {1, 0.4F, 0},        {1, 0.5F, 1},        {1999, 0.5F, 1000},
        {7, 0, 0},           {7, -2, 0},          {7, NAN, 0},         {1'000'000'000, 0.1F, 100'000'001},
    };
    for (const auto& [value, factor, product] : products) EXPECT_EQ(Number(value) * factor, product) << factor;
    EXPECT_EQ(Number(12345) / 7, 1764);
    EXPECT_EQ(Number(12345) / 100, 123);
    // An exact half would round up to 1, but the float nearest to 1/50 lies just below 0.02, which
    // leaves the result under one half.
    EXPECT_EQ(Number(25) / 50, 0);
    // Even a factor of 1 keeps no more than 15 significant digits.
    EXPECT_EQ(Number("1234567890123456789") * 1, Number("1234567890123460000"));
    // These values lie beyond the range of a double, or leave it through the product, and must
    // still scale correctly.
    EXPECT_EQ(powerOfTen(400, "3") * 0.5F, powerOfTen(399, "15"));
    EXPECT_EQ(powerOfTen(308) * 4, powerOfTen(308, "4"));
}

TEST(NumberTest, GivesTheFillOfABar) {
    // A tiny share is raised to 0.01, as with 30 of 5000, which is really 0.006, yet 0 of 500
    // stays 0. An overfull bar may give 1.5, but 2500 of 500 gives 1, and a total of 0 gives 0.
    const std::tuple<int, int, float> cases[] = {{0, 500, 0},        {0, 5000, 0.01F}, {30, 5000, 0.01F},
                                                 {60, 5000, 0.012F}, {250, 500, 0.5F}, {1500, 1000, 1.5F},
                                                 {2500, 500, 1},     {5, 0, 0}};
    for (const auto& [a, b, fill] : cases) EXPECT_FLOAT_EQ(Number::ModTwoNumber(a, b), fill) << a << "/" << b;
    EXPECT_FLOAT_EQ(Number::ModTwoNumber(powerOfTen(9, "3"), powerOfTen(9, "6")), 0.5F);
    EXPECT_FLOAT_EQ(Number::ModTwoNumber(powerOfTen(400), powerOfTen(400, "40")), 0.025F);
}

using NumberDisplayTest = GameTest;

TEST_F(NumberDisplayTest, TruncatesAndUsesTheUnitsOfTheLanguage) {
    // Each row holds the input and then the English, simplified and traditional texts. Digits are
    // cut, so 999999 shows 999.9K and not 1000.0K. From 10^9 on there are up to three decimals
    // without trailing zeros, and the letter units from AA on are the same in each language.
    const std::array<const char*, 4> cases[] = {
        {"", "0", "0", "0"},
        {"9999", "9999", "9999", "9999"},
        {"10000", "10.0K", "1.0万", "1.0萬"},
        {"12345", "12.3K", "1.2万", "1.2萬"},
        {"999999", "999.9K", "99.9万", "99.9萬"},
        {"1000000", "1.0M", "100.0万", "100.0萬"},
        {"1234567", "1.2M", "123.4万", "123.4萬"},
        {"123456789", "123.4M", "12.3千万", "12.3千萬"},
        {"999999999", "999.9M", "99.9千万", "99.9千萬"},
        {"1000000000", "1B", "1十亿", "1十億"},
        {"1000001000", "1B", "1十亿", "1十億"},
        {"1234567890", "1.234B", "1.234十亿", "1.234十億"},
        {"10050000000", "10.05B", "10.05十亿", "10.05十億"},
        {"12345678901234", "12.345T", "12.345万亿", "12.345萬億"},
        {"1500000000000000", "1.5AA", "1.5AA", "1.5AA"},
        {"12.5 AN", "12.5AN", "12.5AN", "12.5AN"},
        {"2 BZ", "2BZ", "2BZ", "2BZ"},
    };
    for (const auto& row : cases) {
        for (const int language : {0, 1, 2}) {
            setLanguage(static_cast<Language>(language));
            EXPECT_EQ(Number(row[0]).ToString(), row[language + 1]);
        }
    }
}

TEST(NumericTest, ConvertsAndPrintsEveryValue) {
    // A half goes to the even neighbour, so 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    EXPECT_EQ(toInt(-1.9), -1);
    // Values outside the range of int, and NaN, all give INT_MIN.
    for (const double outside : {3e9, -3e9, std::nan("")}) EXPECT_EQ(toInt(outside), INT_MIN);
    EXPECT_EQ(formatFloat(0.3F * 100), "30");
    // Seven significant digits are printed, which also hides the float error in the 30 above.
    EXPECT_EQ(formatFloat(12345678.F), "1.234568E+07");
}

}  // namespace
}  // namespace game
