/*
 * Looks texts up in a JSON table by key and language, with the key itself as the fallback. The
 * parsed table belongs to the process, while the chosen language belongs to the world's
 * `Localization` state. Every lookup goes through `localization()`, whose first use in a world
 * fetches the table.
 */
#include "frame/rules/localization.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {
namespace {

constexpr const char* tableFile = "text.json";
// `languageName` indexes this by the enumeration's value, so the order must match `Language`. Its
// size also fixes how many texts each term holds.
constexpr std::array<std::string_view, 3> languageNames = {"English", "Chinese (Simplified)", "Chinese (Traditional)"};

using Terms = std::map<std::string, std::array<std::string, languageNames.size()>, std::less<>>;

/// Like the assets that it comes from, a table never changes, so the worlds of a process share it.
const Terms& termsOf(const Assets& assets) {
    // Keyed by the asset file, so worlds with different assets get different tables. A map keeps
    // its elements in place as it grows, so the references handed out stay valid.
    static std::map<std::string, Terms> tables;
    const auto [table, isNew] = tables.try_emplace(assets.file(tableFile));
    if (isNew) nlohmann::json::parse(assets.read(tableFile).value_or("")).at("terms").get_to(table->second);
    return table->second;
}

struct Localization {
    const Terms& terms = termsOf(world().assets());
    Language language = Language::English;
};

Localization& localization() {
    return world().state<Localization>();
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

}  // namespace

Language currentLanguage() {
    return localization().language;
}

void setLanguage(Language language) {
    localization().language = language;
}

std::string_view languageName(Language language) {
    return languageNames.at(static_cast<std::size_t>(language));
}

void readTexts() {
    localization();
}

bool hasText(std::string_view key) {
    return localization().terms.contains(key);
}

std::string T(std::string_view key) {
    const auto& [terms, language] = localization();
    const auto term = terms.find(key);
    if (term == terms.end()) {
        if (!key.empty() && isAscii(key)) reportMissing("text key", key);
        return std::string(key);
    }
    const std::string& text = term->second.at(static_cast<std::size_t>(language));
    // A term that lacks a text in this language shows its key, without a report.
    return text.empty() ? std::string(key) : text;
}

// Goes through the text once, so a brace inside an inserted value is not expanded again. The index
// is a single digit; a placeholder without a value is copied as it stands. "{0}/{2}" with the
// values 5 and 9 gives "5/{2}".
std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
    constexpr std::size_t placeholderWidth = 3;
    std::string filled;
    while (!text.empty()) {
        const bool braced = text.size() >= placeholderWidth && text[0] == '{' && text[2] == '}';
        const int index = braced ? text[1] - '0' : -1;
        if (index >= 0 && index < std::ssize(values)) {
            filled += std::data(values)[index];
            text.remove_prefix(placeholderWidth);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

}  // namespace game
