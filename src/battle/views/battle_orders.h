#pragma once

/// The sorting orders of the battle scene, back to front. Fighters are at 10 to 12 and their effects at 15; the icons
/// of the action bar take 50 to 100, and the layers that cover the scene are ordinary panels.
namespace game::battle::orders {

inline constexpr int statusBars = 11;
inline constexpr int signs = 16;
inline constexpr int numbers = 17;
inline constexpr int screenEffects = 18;
inline constexpr int hud = 20;
inline constexpr int actionPanel = 30;
inline constexpr int hints = 40;

}  // namespace game::battle::orders
