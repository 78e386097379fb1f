#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"

namespace platform {

/// Texts and integers by key. A key that is missing, or holds the other kind, reads as the fallback.
class Preferences {
public:
    static constexpr std::string_view fileName = "preferences.json";

    /// A damaged file gives an empty store. One that is there but cannot be read throws FileError, since going on
    /// would overwrite it.
    explicit Preferences(Files files);
    /// Kept in memory alone, where no folder can take it: `flush` writes nothing, and the values end with the store.
    Preferences() = default;

    bool hasKey(std::string_view key) const { return values_.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the changes to disk, all or nothing. Throws FileError, and then the next flush tries again.
    void flush();

private:
    using Value = std::variant<int, std::string>;

    void set(std::string_view key, Value value);

    std::optional<Files> files_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace platform
