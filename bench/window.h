#pragma once

#include <string>
#include <vector>

/// Figures of the game as a player meets it: in a real window, through the graphics driver.
namespace bench {

/// A late game's screens and panels, each opened as a player opens it, at 720 × 1280: their frames, their CPU, and
/// the peak memory over all of them.
void measureWindowFrames();

/// The game's own loop, on a saved game, taken straight to the scene and then by those taps: prints the cores that
/// the whole process spends a second there once it has settled.
int idleInWindow(const std::string& folder, const std::string& scene, const std::vector<std::string>& taps);

}  // namespace bench
