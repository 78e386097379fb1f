#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/widgets/text.h"

/// The look of the game's screens. Colours, fonts and chrome are named here and nowhere else.
namespace ui {

using namespace engine;

/// The colour of a button or a bar, by meaning.
enum class Tone {
    Plain,   ///< grey: cancel, an unselected tab
    Go,      ///< green: confirm, claim, buy
    Info,    ///< blue: a secondary action
    Danger,  ///< red: close, sell, dismiss
    Gold,    ///< the screen's main action, a selected tab
    Magic,   ///< purple: gems, videos, rare things
    Wood,
};

enum class Style {
    // Ink, for parchment.
    Heading,
    Body,
    Note,
    Value,
    // Cream with an outline, for pictures, buttons and dark surfaces.
    Title,
    Caption,
    Small,
    /// The only one of these that wraps.
    Light,
};

enum class Surface {
    Card,       ///< a light row or cell of a list
    Well,       ///< the sunken ground of a list or a section
    Strip,      ///< a flat band behind a stat
    Parchment,  ///< a free-standing page, such as a speech box
    Field,      ///< behind typed text
    Pill,       ///< dark, behind a balance
    Shade,      ///< dark and translucent, over scenery
    Wood,       ///< a name plate
    Beam,       ///< a bar across the screen
    Banner,     ///< a red heading
    Tag,        ///< a small red label
};

namespace colors {
inline constexpr Color outline = Color::rgb(0x2A1A2F);
inline constexpr Color night = Color::rgb(0x140A1C);
inline constexpr Color backdrop = night.withAlpha(0.68F);
inline constexpr Color ink = Color::rgb(0x5B3A3A);
inline constexpr Color faintInk = Color::rgb(0x8A5A3B);
inline constexpr Color cream = Color::rgb(0xFFF8E6);
inline constexpr Color gold = Color::rgb(0xFFD23E);
// For ink on parchment.
inline constexpr Color good = Color::rgb(0x2F7D24);
inline constexpr Color bad = Color::rgb(0xC2302A);
// For outlined text.
inline constexpr Color brightGood = Color::rgb(0x8FDC5A);
inline constexpr Color brightBad = Color::rgb(0xFF6B5E);
inline constexpr Color brightInfo = Color::rgb(0x6FD3FF);
/// For outlined text; `rarity` counts from 1.
Color rarity(int rarity);
}  // namespace colors

namespace metrics {
inline constexpr float gap = 14;
inline constexpr float topBarHeight = 92;
inline constexpr float windowWidth = 676;
/// The tallest window that fits under the top bar.
inline constexpr float windowHeight = 1110;
inline constexpr float buttonHeight = 84;
inline constexpr float smallButtonHeight = 62;
inline constexpr float itemSide = 116;
}  // namespace metrics

/// Sorting orders, back to front. Scenes are at 0, and popouts from 901.
namespace orders {
inline constexpr int panel = 100;
inline constexpr int topBar = 200;
/// Over the top bar: game time may stand still behind such a dialog, and a window opened there would never fade in.
inline constexpr int fullScreenDialog = 300;
inline constexpr int blocker = 700;
inline constexpr int storyDialog = 800;
inline constexpr int spotlight = 850;
inline constexpr int loading = 2000;
/// What the phone itself would show over the game.
inline constexpr int host = 3000;
}  // namespace orders

/// Wraps a text in a colour tag.
std::string tinted(std::string_view text, Color color);

TextStyle textStyle(Style style);
Sprite buttonSprite(Tone tone);
Sprite barSprite(Tone tone);
Sprite surfaceSprite(Surface surface);
Sprite tabSprite(bool selected);
/// The square frame of an item. `rarity` counts from 1, and 0 is an empty socket.
Sprite itemFrameSprite(int rarity);
/// The glowing card behind a knight of that many stars; 0 is an empty socket.
Sprite knightCardSprite(int stars);

/// Gives the current world the theme's inline icons, and the kit its way of translating keys.
void install(std::function<std::string(std::string_view key)> translator);
/// The text of a key; "" for "".
std::string translate(std::string_view key);

}  // namespace ui
