/*
 * Converts one stored value into the type a caller asks for, and turns JSON text into a tree of
 * nodes whose scalars are values of that same kind. Bools, numbers and the empty value pass
 * through one double on their way to a bool, int or float, while texts are parsed. A kind with no
 * conversion throws from `std::get`, and the node's typed getters catch that and give a default.
 */
#include "data/rules/store/store_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "frame/rules/numeric.h"

namespace game {
namespace {

// NaN fails both comparisons, so it does not fit either.
bool fitsInt(double number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Nothing counts as 0. A text, list or `any` reaches the last line and throws
// `std::bad_variant_access`.
double numericValue(const QVRValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    return std::get<double>(value);
}

// A JSON null matches no branch and leaves the scalar empty, which later reads as 0 or false.
QVRMasterValue fromJson(const nlohmann::json& json) {
    QVRMasterValue node;
    if (json.is_object()) {
        for (const auto& [name, member] : json.items()) node.members.emplace(name, fromJson(member));
    } else if (json.is_array()) {
        for (const auto& element : json) node.elements.push_back(fromJson(element));
    } else if (json.is_boolean()) {
        node.scalar = json.get<bool>();
    } else if (json.is_string()) {
        node.scalar = json.get<std::string>();
    } else if (json.is_number_integer() && fitsInt(json.get<double>())) {
        // An integer beyond the range, such as 3000000000, falls to the next branch and is held as
        // a double.
        node.scalar = json.get<int>();
    } else if (json.is_number()) {
        node.scalar = json.get<double>();
    }
    return node;
}

}  // namespace

template <>
bool valueAs<bool>(const QVRValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return numericValue(value) != 0;
    const auto spells = [&](std::string_view word) {
        return std::ranges::equal(*text, word, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (!spells("true") && !spells("false")) throw std::invalid_argument("the text is no bool");
    return spells("true");
}

template <>
int valueAs<int>(const QVRValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return parseInt(*text).value();
    const double whole = roundHalfEven(numericValue(value));
    // Rounding comes first, so 2147483647.4 still fits.
    if (!fitsInt(whole)) throw std::overflow_error("the number does not fit an int");
    return toInt(whole);
}

template <>
float valueAs<float>(const QVRValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return parseFloat(*text).value();
    return static_cast<float>(numericValue(value));
}

template <>
std::string valueAs<std::string>(const QVRValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value)) {
        // Infinity equals its own floor, so the finite test keeps it away from the digit writer.
        const bool isWhole = std::isfinite(*number) && *number == std::floor(*number);
        if (!isWhole) return formatFloat(static_cast<float>(*number));
        return (*number < 0 ? "-" : "") + wholeDigits(std::fabs(*number), std::numeric_limits<double>::max_digits10);
    }
    return std::get<std::string>(value);
}

QVRMasterValue QVRMasterValue::parse(std::string_view json) {
    return fromJson(nlohmann::json::parse(json));
}

const QVRMasterValue* QVRMasterValue::find(std::string_view name) const {
    const auto found = members.find(name);
    return found == members.end() ? nullptr : &found->second;
}

}  // namespace game
