#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {
namespace {

template <class T>
const T* find(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(Files files) : files_(std::move(files)) {
    if (!files_->exists(fileName)) return;
    const auto stored = nlohmann::json::parse(files_->read(fileName), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        log(files_->path(fileName) + " is damaged and is ignored");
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

void Preferences::flush() {
    if (!changed_ || !files_) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    files_->write(fileName, stored.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace));
    changed_ = false;
}

}  // namespace platform
