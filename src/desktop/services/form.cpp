#include <algorithm>
#include <charconv>

#include "desktop/services/routes.h"

namespace desktop {

Form::Form(std::string_view body) {
    if (body.size() > largestForm) throw Refusal("the form is too large", 413);
    if (!body.starts_with('{') || !body.ends_with('}')) throw Refusal("the form is not in braces");
    body = body.substr(1, body.size() - 2);
    while (!body.empty()) {
        const std::size_t colon = body.find(':');
        const std::size_t end = body.find(';');
        if (end == std::string_view::npos || colon > end) throw Refusal("an entry is not key:value;");
        // Values are not escaped, so a repeated key means that one of them smuggles an entry in.
        if (!entries_.emplace(body.substr(0, colon), body.substr(colon + 1, end - colon - 1)).second) {
            throw Refusal("a key is repeated");
        }
        body.remove_prefix(end + 1);
    }
}

const std::string& Form::text(const std::string& key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) throw Refusal(key + " is missing");
    return entry->second;
}

/// Digits alone, as the game writes them: no sign, no space and no leading zero (but in 0 itself), and no more than
/// the largest signed 64-bit number.
std::int64_t Form::number(const std::string& key) const {
    const std::string& digits = text(key);
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    const bool plain =
        !digits.empty() && std::ranges::all_of(digits, isDigit) && (digits.size() == 1 || digits.front() != '0');
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!plain || error != std::errc() || end != digits.data() + digits.size()) {
        throw Refusal(key + " is not a whole number in range");
    }
    return value;
}

}  // namespace desktop
