#pragma once

#include <string>

namespace playtest {

/// A field of a record that the current world holds: one of the top records, or any that they list.
/// Values are written as JSON, but a text needs no quotes. An unknown item or field throws std::runtime_error.
struct StoredField {
    std::string item;
    std::string name;

    std::string read() const;
    /// The value must be of the field's own kind. Nothing is announced, so what is on the screen does not change.
    void write(const std::string& value) const;
    /// `comparison` is ==, !=, <, <=, > or >=. Texts of digits, such as big numbers and dates, compare as numbers.
    bool compare(const std::string& comparison, const std::string& value) const;
};

void saveRecords();

}  // namespace playtest
