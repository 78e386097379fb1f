#pragma once

#include <functional>

#include "app/options.h"
#include "engine/output/display.h"

namespace app {

/// How the window is shown. The defaults are a player's; the rest is for measuring the game.
struct Showing {
    engine::Display::Options display{.title = "Quillmarch"};
    /// Hidden from the start, as if minimised.
    bool hidden = false;
    /// Ends after that many frames drawn, or that many seconds; never at 0.
    int frames = 0;
    double seconds = 0;
    /// Called once the first frame is on screen.
    std::function<void()> shown;
    /// Called before each frame's step, so that a tool can take the game (the current world) to a screen.
    std::function<void()> beforeStep;
};

/// Plays the game in a window, with sound and on real time, until the player or the game ends it. Gives the number of
/// frames drawn.
int playInWindow(const Launch& launch, const Showing& showing = {});

}  // namespace app
