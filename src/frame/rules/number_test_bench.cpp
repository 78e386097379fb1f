/*
 * Writes products and quotients of `strNumber1` to the debug log to be read by eye; nothing is
 * asserted. Each method parses the text anew, so an edited field counts from the next call, and
 * text that is no number throws.
 */
#include "frame/rules/number_test_bench.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/number.h"

namespace game {
namespace {

// The source is logged as 1 and the results count up from 3, so no result is numbered 2.
constexpr int firstResult = 3;

void logNumber(int position, const Number& number) {
    logDebug(cat("======Number", position, ":", number.ToString()));
}

}  // namespace

void NumberTest::TestNumber() const {
    const std::string rule(66, '=');
    const Number number(strNumber1);
    logDebug(rule);
    logDebug(cat(number.ToString(), "*", strNumber3, "=", (number * static_cast<float>(strNumber3)).ToString()));
    logDebug(rule);
}

void NumberTest::TestMuli() const {
    const Number number(strNumber1);
    logNumber(1, number);
    int position = firstResult;
    for (const float factor : {0.3F, 0.7F, 1.2F, 1.8F, 3.3F, 3.8F, 88.8F, 888.8F, 8888.8F}) {
        logNumber(position++, number * factor);
    }
}

void NumberTest::TestMod() const {
    const Number number(strNumber1);
    logNumber(1, number);
    int position = firstResult;
    for (const int divisor : {7, 17, 77, 777, 7'777, 77'777, 777'777, 7'777'777, 77'777'777}) {
        // The cast rounds a divisor beyond float precision: 77,777,777 becomes 77,777,776.
        logNumber(position++, number / static_cast<float>(divisor));
    }
}

}  // namespace game
