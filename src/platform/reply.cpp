#include "platform/reply.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform::reply {
namespace {

[[noreturn]] void refuse(std::string_view name, std::string_view what) {
    throw Unreadable(fmt::format("the answer's {} is not {}", name, what));
}

std::string range(std::int64_t low, std::int64_t high) {
    return fmt::format("a whole number from {} to {}", low, high);
}

/// As JSON writes a whole number that is not negative: "0", or digits without a leading zero.
bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; }) &&
           (text.size() == 1 || text.front() != '0');
}

/// The deepest answer that the game reads nests four deep (a query's: the answer, its results, an object, its fields).
/// This leaves room for fields of a server's own beside those it reads.
constexpr int deepest = 8;

/// The body as one object. One nested deeper is refused where its parse reaches that depth, so that however much of it
/// follows, it costs no more than its first few levels.
template <class Document>
Document parseObject(std::string_view body) {
    using Event = nlohmann::json::parse_event_t;
    Document answer = Document::parse(
        body,
        [](int depth, Event event, const Document& /*parsed*/) {
            if ((event == Event::object_start || event == Event::array_start) && depth >= deepest) {
                throw Unreadable(fmt::format("the answer nests more than {} deep", deepest));
            }
            return true;
        },
        false);
    if (answer.is_discarded()) throw Unreadable("the answer is not JSON");
    if (!answer.is_object()) throw Unreadable("the answer is not an object");
    return answer;
}

}  // namespace

Json parse(std::string_view body) {
    return parseObject<Json>(body);
}

std::string firstText(std::string_view body) {
    // Read in its own order, which the object that `parse` gives does not keep.
    const auto answer = parseObject<nlohmann::ordered_json>(body);
    if (answer.empty()) throw Unreadable("the answer has no field");
    if (!answer.front().is_string()) refuse("first field", "a text");
    return answer.front().get<std::string>();
}

const Json& asObject(const Json& value, std::string_view name) {
    if (!value.is_object()) refuse(name, "an object");
    return value;
}

std::string asText(const Json& value, std::string_view name) {
    if (!value.is_string()) refuse(name, "a text");
    return value.get<std::string>();
}

std::int64_t asWhole(const Json& value, std::string_view name, std::int64_t low, std::int64_t high) {
    // An unsigned one is above every signed value that could be negative, and may be too large for 64 signed bits.
    const bool inRange =
        value.is_number_unsigned()
            ? high >= 0 && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high) &&
                  static_cast<std::int64_t>(value.get<std::uint64_t>()) >= low
            : value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!inRange) refuse(name, range(low, high));
    return value.get<std::int64_t>();
}

const Json& field(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) throw Unreadable(fmt::format("the answer has no {}", key));
    return *found;
}

const Json& object(const Json& object, std::string_view key) {
    return asObject(field(object, key), key);
}

const Json& array(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    if (!value.is_array()) refuse(key, "an array");
    return value;
}

std::string text(const Json& object, std::string_view key) {
    return asText(field(object, key), key);
}

std::int64_t whole(const Json& object, std::string_view key, std::int64_t low, std::int64_t high) {
    return asWhole(field(object, key), key, low, high);
}

bool truth(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    if (!value.is_boolean()) refuse(key, "true or false");
    return value.get<bool>();
}

std::int64_t wholeOrDigits(const Json& object, std::string_view key, std::int64_t low, std::int64_t high) {
    const Json& value = field(object, key);
    if (!value.is_string()) return asWhole(value, key, low, high);
    const auto& digits = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!isDigits(digits) || error != std::errc() || end != digits.data() + digits.size() || number < low ||
        number > high) {
        refuse(key, range(low, high));
    }
    return number;
}

std::optional<std::string> optionalText(const Json& object, std::string_view key) {
    if (!object.contains(key)) return std::nullopt;
    return text(object, key);
}

}  // namespace platform::reply
