#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// In the order of the text table's columns.
enum class Language { English, SimplifiedChinese, TraditionalChinese };

/// English until `HLSetupLanguage` has chosen.
Language currentLanguage();
void setLanguage(Language language);
/// "English", "Chinese (Simplified)" or "Chinese (Traditional)".
std::string_view languageName(Language language = currentLanguage());

inline bool isChinese() {
    return currentLanguage() != Language::English;
}
inline bool isTraditionalChinese() {
    return currentLanguage() == Language::TraditionalChinese;
}

bool hasText(std::string_view key);
/// Reads the text table now rather than at the first text, which would be in the first frame.
void readTexts();

/// The current language's text of `key`, or the key itself when there is none. An unknown key is reported as a missing
/// resource, unless it is Chinese text, which may stand for itself.
std::string T(std::string_view key);

/// Puts the values in place of {0}, {1} and so on.
std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

/// The text of `key` with its placeholders filled by texts or integers: `T("C7UpgradeLv", 5)`.
template <class First, class... Rest>
std::string T(std::string_view key, const First& first, const Rest&... rest) {
    return fillPlaceholders(T(key), {cat(first), cat(rest)...});
}

}  // namespace game
