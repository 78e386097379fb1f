/*
 * Keeps the fields of a backend object together with the names of those that were set. changes
 * joins the two into what a save sends, and getInt reads through getText, so an integer and the
 * same digits stored as text give one result.
 */
#include "platform/backend.h"

#include <charconv>

namespace platform {

BackendObject::BackendObject(std::string className, std::int64_t id, UtcTime updatedAt, Fields fields)
    : className_(std::move(className)), id_(id), updatedAt_(updatedAt), fields_(std::move(fields)) {}

int BackendObject::getInt(const std::string& field) const {
    const std::string digits = getText(field);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // and "3000000000" give 0.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

std::string BackendObject::getText(const std::string& field) const {
    const auto entry = fields_.find(field);
    if (entry == fields_.end()) return {};
    if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
    return std::to_string(std::get<std::int64_t>(entry->second));
}

void BackendObject::set(const std::string& field, Value value) {
    fields_[field] = std::move(value);
    changed_.insert(field);
}

BackendObject::Fields BackendObject::changes() const {
    Fields changes;
    for (const std::string& field : changed_) changes.emplace(field, fields_.at(field));
    return changes;
}

}  // namespace platform
