#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
    /// Settings and, as text of three characters a byte, copies of an application's saves: a larger file, or a name
    /// that holds no regular file, is none of the store's.
    static constexpr std::size_t maxFileSize = std::size_t{32} << 20;

    /// A damaged file, or one that is none of the store's (UnfitFile), gives an empty store. One that is there but
    /// cannot be read throws FileError, since going on would overwrite it.
    explicit Preferences(Files files);
    /// Kept in memory alone, where no folder can take it: `flush` writes nothing, and the values end with the store.
    Preferences() = default;

    /// Whether the file was there and held no store, being damaged or none of the store's (UnfitFile). It stays as it
    /// was until changes are flushed or taken.
    bool damaged() const { return damaged_; }
    bool hasKey(std::string_view key) const { return values_.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the changes to disk, all or nothing, after the jobs already asked of the folder. Throws FileError, and
    /// then the next flush tries again.
    void flush();
    /// The changes as they are now, as one write for a job of `Files::later` to make in the folder that it is given; a
    /// write of nothing when there are none. It throws FileError as `flush` does. Until it has written them, the
    /// changes stay the next flush's, and the next taken's: a job may fail before it comes to them, or give its place
    /// to a newer one of its kind.
    std::function<void(const Files&)> takeChanges();

private:
    using Value = std::variant<int, std::string>;

    void set(std::string_view key, Value value);
    /// The file's content: JSON with one space of indent, as it has always been written.
    std::string document() const;

    std::optional<Files> files_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool damaged_ = false;
    /// How many documents were taken or flushed, and which of them the file holds: while they differ, what was taken
    /// may never reach the file.
    std::uint64_t taken_ = 0;
    std::shared_ptr<std::atomic<std::uint64_t>> written_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace platform
