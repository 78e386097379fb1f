#pragma once

#include <optional>

#include "playtest/driver.h"

namespace playtest {

/// Marks every tutorial and every one-time window of the home scene as seen. Call it before loading that scene.
void skipTutorials(Driver& driver);

/// What the tutorial waits for at this moment.
enum class Guidance { None, Dialog, Spotlight };

/// Runs frames until a line of a dialog or a spotlight takes taps; `None` when `seconds` pass first.
Guidance awaitGuidance(Driver& driver, double seconds);

/// Taps through the story dialog that is playing, or about to, up to its end.
void readDialog(Driver& driver);

/// Waits for the next spotlight, and taps it or its continue button. The light must lie on `lit`, if that is given,
/// and a control to be tapped must be one that the player could also tap without the overlay.
void followSpotlight(Driver& driver, const std::optional<Target>& lit = {});

}  // namespace playtest
