/*
 * Turns marked-up text into a flat list of characters, each with the colour in force at its place.
 * The parser looks for a short tag at each `<` and hands its inside to applyTag(), which keeps the
 * open colours on a stack. What applyTag() refuses stays in the result as ordinary characters.
 */
#include "engine/widgets/rich_text.h"

#include <charconv>
#include <map>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Counts the closing `>` but not the `<`, so a tag's inside has at most 23 characters. It also
// bounds the search after a stray `<`.
constexpr std::size_t longestTag = 24;

std::optional<Color> parseColor(std::string_view text) {
    static const std::map<std::string_view, std::uint32_t> named{
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000}, {"lime", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},  {"purple", 0x800080}};
    if (const auto found = named.find(text); found != named.end()) return Color::rgb(found->second);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" is no colour although it starts with valid digits.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // With nine characters the last two digits are alpha: #FF000080 gives FF0000 and 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::rgb(hex) : Color::rgb(hex >> 8, static_cast<float>(hex & 0xFFU) / 255);
}

/// False when the text is no tag.
bool applyTag(std::string_view tag, std::vector<Color>& colors) {
    constexpr std::string_view colorTag = "color=";
    if (tag.starts_with(colorTag)) {
        const auto color = parseColor(tag.substr(colorTag.size()));
        // An unknown colour leaves the stack alone, and the tag is shown as text.
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    if (tag == "/color") {
        // Closing returns to the enclosing colour. A surplus closing tag is dropped without
        // effect.
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size";
}

}  // namespace

std::vector<RichCharacter> parseRichText(std::string_view text) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<RichCharacter> result;
    std::vector<Color> colors;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (codes[at] == U'<') {
            const auto ahead = std::u32string_view(codes).substr(at + 1, longestTag);
            const std::size_t length = ahead.find(U'>');
            if (length != std::u32string_view::npos && applyTag(encodeUtf8(ahead.substr(0, length)), colors)) {
                // Stops on the `>`, and the loop's own increment steps past it. In "a<color=red>b"
                // the `<` is at 1 and the length is 9, so `at` becomes 11 and the next character
                // read is the b at 12.
                at += length + 1;
                continue;
            }
        }
        result.push_back({codes[at], colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return result;
}

}  // namespace engine
