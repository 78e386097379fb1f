/*
 * Turns tones, surfaces, styles and grades into sprite paths, colours and text styles, without
 * touching a node. Paths for enums come from tables indexed by the enum's value, paths for grades
 * from a clamped number. The translator and the inline icons live in the current world's state,
 * which install fills; until then translate hands keys back as they are.
 */
#include "ui/theme.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace ui {
namespace {

constexpr int highestGrade = 6;

struct Translation {
    std::function<std::string(std::string_view)> translator;
};

// The names stand in the order of Tone, so a new tone needs its name at the same place. A value
// past the end makes at() throw.
const char* toneName(Tone tone) {
    static constexpr std::array names{"plain", "go", "info", "danger", "gold", "magic", "wood"};
    return names.at(static_cast<std::size_t>(tone));
}

TextStyle outlined(float size, bool wraps = false) {
    return {size, colors::cream, Typeface::Display, size / 9, colors::outline, wraps};
}

// Grades count from 1 but files from 0: grade 1 ends in 0, and 6 or more in 5. Below 1 the folder
// is ignored, so knight cards share the empty item frame.
Sprite graded(const char* folder, int grade) {
    return grade < 1 ? "Kit/frame/empty" : cat(folder, std::min(grade, highestGrade) - 1);
}

}  // namespace

// Unlike the graded sprites, 0 has no look of its own here: it is clamped to the first colour.
Color colors::rarity(int rarity) {
    static constexpr std::array<std::uint32_t, highestGrade> values{0xE6E0E5, 0x8FDC5A, 0x6FB7F5,
                                                                    0xC391FF, 0xFFB84D, 0xF57D6B};
    return Color::rgb(values[std::clamp(rarity, 1, highestGrade) - 1]);
}

// Each channel is rounded to a byte and written as two hex digits: 0.5 becomes 128, so 80. Alpha
// is dropped.
std::string tinted(std::string_view text, Color color) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b}) {
        const auto byte = std::lround(clamp01(channel) * 255);
        hex += {digits[byte / 16], digits[byte % 16]};
    }
    return cat("<color=#", hex, '>', text, "</color>");
}

TextStyle textStyle(Style style) {
    switch (style) {
        case Style::Heading: return {.size = 32, .color = colors::ink, .typeface = Typeface::Display, .wraps = false};
        case Style::Body: break;
        case Style::Note: return {.size = 22, .color = colors::faintInk};
        case Style::Value: return {.size = 26, .color = colors::outline, .typeface = Typeface::Display, .wraps = false};
        case Style::Title: return outlined(40);
        case Style::Caption: return outlined(30);
        case Style::Small: return outlined(22);
        case Style::Light: return outlined(26, true);
    }
    return {.size = 26, .color = colors::ink};
}

Sprite buttonSprite(Tone tone) {
    return cat("Kit/button/", toneName(tone));
}

Sprite barSprite(Tone tone) {
    return cat("Kit/bar/", toneName(tone));
}

Sprite surfaceSprite(Surface surface) {
    static constexpr std::array names{"card",  "well", "strip", "parchment", "field", "pill",
                                      "shade", "wood", "beam",  "banner",    "tag"};
    return cat("Kit/", names.at(static_cast<std::size_t>(surface)));
}

Sprite tabSprite(bool selected) {
    return buttonSprite(selected ? Tone::Gold : Tone::Plain);
}

Sprite itemFrameSprite(int rarity) {
    return graded("Kit/frame/", rarity);
}

Sprite knightCardSprite(int stars) {
    return graded("Kit/card/", stars);
}

void install(std::function<std::string(std::string_view)> translator) {
    world().state<Translation>().translator = std::move(translator);
    auto& icons = world().state<TextSettings>().icons;
    // This replaces the whole table, so the numbered icons have to be added after it.
    icons = {
        {U'①', {"Glyphs/gold"}}, {U'②', {"Glyphs/gem"}}, {U'ぁ', {"Glyphs/stateSmallA"}}, {U'※', {"Icons/star", 0.8F}}};
    // ① and ② are taken above; 3 lands on U'①' + 2, which is ③.
    for (int number = 3; number <= 9; ++number) icons[U'①' + number - 1] = {cat("Glyphs/state", number)};
}

std::string translate(std::string_view key) {
    const auto& translator = world().state<Translation>().translator;
    return key.empty() || !translator ? std::string(key) : translator(key);
}

}  // namespace ui
