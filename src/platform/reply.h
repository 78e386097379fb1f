#pragma once

// For source files only: it brings the JSON reader with it.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The one rule by which the game reads what a server answers: every field has the type and the range that
/// docs/services.md gives it. Anything else (a wrong type, a number out of range, a fraction or an exponent where a
/// whole number is asked, a missing field, a body that is not an object or nests more than eight deep) makes the whole
/// answer unreadable, so that its flow ends as on any other failure. Each reader throws `Unreadable`, whose message
/// names the field and never quotes the answer.
namespace platform::reply {

using Json = nlohmann::json;

class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();

/// The body, which must be one JSON object, nested at most eight deep.
Json parse(std::string_view body);

/// The value of the first field, in the order that the body gives them, of the body's one object, read as `parse`
/// reads it; it must be a text.
std::string firstText(std::string_view body);

/// A value itself; `name` says in the message what it is.
const Json& asObject(const Json& value, std::string_view name);
std::string asText(const Json& value, std::string_view name);
/// Digits alone in JSON, from `low` to `high`: 2.0 and 2e0 are no whole numbers.
std::int64_t asWhole(const Json& value, std::string_view name, std::int64_t low = lowest, std::int64_t high = highest);

/// A field of an object, which must be there.
const Json& field(const Json& object, std::string_view key);
const Json& object(const Json& object, std::string_view key);
const Json& array(const Json& object, std::string_view key);
std::string text(const Json& object, std::string_view key);
std::int64_t whole(const Json& object, std::string_view key, std::int64_t low = lowest, std::int64_t high = highest);
bool truth(const Json& object, std::string_view key);
/// A whole number, or its digits in a text ("2"), as the payment server writes some.
std::int64_t wholeOrDigits(const Json& object, std::string_view key, std::int64_t low, std::int64_t high);

/// None when the field is missing; one that is there must be a text all the same.
std::optional<std::string> optionalText(const Json& object, std::string_view key);

}  // namespace platform::reply
