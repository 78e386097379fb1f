#pragma once

#include "app/options.h"

namespace app {

/// Plays the game in a window, with sound and on real time, until the player or the game ends it.
void playInWindow(const Launch& launch);

}  // namespace app
