/*
 * Holds string and integer settings in memory and stores them as one JSON document. Loading
 * happens in the constructor; saving is done either directly by flush or by a job from takeChanges
 * that runs elsewhere. Each save gets a number from taken_, and written_ receives that number once
 * the file is written, so a difference between the two shows a save that has not succeeded yet.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {
namespace {

template <class T>
const T* find(const auto& values, std::string_view key) {
    // A key that holds the other type gives null as well, so getInt on a stored string returns the
    // fallback.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Without an early exit, so that the compiler checks many bytes at a time.
bool needsNoEscape(std::string_view text) {
    bool escape = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x7f up take the slow path too, since text beyond ASCII may be invalid UTF-8,
        // which the JSON writer replaces.
        escape |= (byte < 0x20) | (byte >= 0x7f) | (byte == '"') | (byte == '\\');
    }
    return !escape;
}

/// Escaping costs more than all the rest of a save, whose mirror is over a megabyte of hex digits that need none.
void appendQuoted(std::string& text, std::string_view value) {
    if (!needsNoEscape(value)) {
        text += nlohmann::json(value).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

}  // namespace

Preferences::Preferences(Files files) : files_(std::move(files)) {
    if (!files_->exists(fileName)) return;
    std::string text;
    try {
        text = files_->read(fileName, maxFileSize);
    } catch (const UnfitFile& error) {
        log(std::string(error.what()) + "; the preferences start empty");
        damaged_ = true;
        return;
    }
    // Without exceptions, malformed text parses to a discarded value. That is no object either, so
    // it ends in the same branch as a valid document such as [1].
    const auto stored = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        log(files_->path(fileName) + " is damaged and is ignored");
        damaged_ = true;
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) values_[key] = value.get<std::string>();
        if (value.is_number_integer()) values_[key] = value.get<int>();
    }
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(values_, key);
    return value ? *value : fallback;
}

void Preferences::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Storing an equal value leaves changed_ alone and so causes no save.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::deleteAll() {
    values_.clear();
    changed_ = true;
}

std::string Preferences::document() const {
    if (values_.empty()) return "{}";
    // Only an estimate to spare reallocations: escapes can make the text longer, and the string
    // then grows by itself.
    std::size_t size = 3;
    for (const auto& [key, value] : values_) {
        const auto* text = std::get_if<std::string>(&value);
        size += key.size() + (text ? text->size() : 11) + 8;
    }
    std::string document;
    document.reserve(size);
    document += '{';
    std::string_view separator = "\n ";
    for (const auto& [key, value] : values_) {
        document += separator;
        separator = ",\n ";
        appendQuoted(document, key);
        document += ": ";
        if (const auto* text = std::get_if<std::string>(&value)) {
            appendQuoted(document, *text);
        } else {
            document += std::to_string(std::get<int>(value));
        }
    }
    document += "\n}";
    return document;
}

void Preferences::flush() {
    if (!files_) return;
    // A job still queued may be about to move written_, so the comparison has to wait for it.
    files_->settle();
    if (*written_ != taken_) changed_ = true;
    if (!changed_) return;
    // If this throws, changed_ stays set and the next flush tries again.
    files_->write(fileName, document());
    changed_ = false;
    damaged_ = false;
    *written_ = ++taken_;
}

std::function<void(const Files&)> Preferences::takeChanges() {
    // If save 3 failed, taken_ is 3 and written_ still 2, so the values count as changed again.
    if (*written_ != taken_) changed_ = true;
    if (!changed_ || !files_) return [](const Files&) {};
    changed_ = false;
    damaged_ = false;
    // The document is built now, on the caller's side, so later changes to the values do not reach
    // into the job.
    return [document = document(), taken = ++taken_, written = written_](const Files& folder) {
        folder.write(fileName, document);
        *written = taken;
    };
}

}  // namespace platform
