#pragma once

// For source files only: it brings the JSON reader with it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "online/rules/http_client.h"

namespace game {

/// Posts a form and reads the answer as JSON. Throws when either fails; the error never quotes the answer.
inline nlohmann::json askServer(const std::string& url, const HttpClient::Dictionary& entries) {
    auto reply = nlohmann::json::parse(HttpClient::postForm(url, entries), nullptr, false);
    if (reply.is_discarded()) throw HttpClient::HttpError("the answer is not JSON");
    return reply;
}

/// A text as it stands and a number as its digits; none for a field that is missing or anything else.
inline std::optional<std::string> textField(const nlohmann::json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return std::nullopt;
    if (field->is_string()) return field->get<std::string>();
    if (field->is_number() || field->is_boolean()) return field->dump();
    return std::nullopt;
}

/// None unless the field is a JSON integer: the text "0" is not one.
inline std::optional<long long> numberField(const nlohmann::json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_number_integer()) return std::nullopt;
    return field->get<long long>();
}

}  // namespace game
