#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/driver.h"

namespace gallery {

using playtest::Driver;

/// How to get one screen in front of the camera. Each picture is taken in a new game, in this order.
struct Recipe {
    /// Fills the records with believable data.
    std::function<void(Driver& game)> prepare = {};
    /// Loaded and given a second to settle. By default it is an empty backdrop.
    std::string scene = "Backdrop";
    /// Opens the screen: by taps, with `game.play`, or by adding it to `engine::world().scenes().active()`.
    std::function<void(Driver& game)> open = {};
    /// Seconds from then to the picture.
    double settle = 1;
};

/// Puts a screen in the gallery. Define one as a constant in entries/<area>.cpp, as docs/playtest.md shows.
struct Entry {
    /// The picture is written to <name>.png.
    Entry(std::string name, Recipe recipe);
};

const std::multimap<std::string, Recipe>& entries();

}  // namespace gallery
