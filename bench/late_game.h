#pragma once

#include "playtest/driver.h"

namespace bench {

/// A kingdom in its eleventh life: sixty knights, six of them seated, and a full bag.
void prepareLateGame(playtest::Driver& game);

/// Starts a run on auto battle at x4, with every knight woken that many times, and shows it at once.
void beginClimb(playtest::Driver& game, int firstFloor, int wakings);
/// The same run, reached through the loading screen as a player reaches it.
void beginClimbAsPlayed(int firstFloor, int wakings);

}  // namespace bench
