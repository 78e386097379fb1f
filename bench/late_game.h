#pragma once

#include "playtest/driver.h"

namespace bench {

/// A kingdom in its eleventh life: sixty knights, six of them seated, and a full bag.
void prepareLateGame(playtest::Driver& game);

/// Starts a run on auto battle at x4, with every knight woken that many times.
void beginClimb(playtest::Driver& game, int firstFloor, int wakings);

}  // namespace bench
