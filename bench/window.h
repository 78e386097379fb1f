#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

/// Figures of the game as a player meets it: in a real window, through the graphics driver.
namespace bench {

/// A late game's screens and panels, each opened as a player opens it, in a window of that size: their frames, their
/// CPU, and the peak memory over all of them.
void measureWindowFrames(engine::Vec2 size);

/// A late game climbing at x4 for that many seconds with knights that cannot lose, in a window of that size: its
/// frames, the slow ones among them, and its CPU.
void measureClimb(engine::Vec2 size, double seconds);

/// The game's own loop in a window of that size, on a saved game, taken straight to the scene and then by those taps:
/// prints the cores that the whole process spends a second there once it has settled.
int idleInWindow(engine::Vec2 size, const std::string& folder, const std::string& scene,
                 const std::vector<std::string>& taps);

}  // namespace bench
