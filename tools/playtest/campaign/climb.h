#pragma once

#include <functional>

#include "playtest/campaign/hands.h"

namespace playtest::campaign {

/// Fights from `firstFloor`, the first of its ten, until the run ends or `hasArrived` holds, and goes home.
/// Asks `hasArrived` every few seconds. Gives the number of floors won.
int climb(Hands& hands, int firstFloor, const std::function<bool()>& hasArrived);

/// Challenges the dimension boss from home, fights until the result, and goes home. Says whether the boss fell.
bool fightDimensionBoss(Hands& hands);

}  // namespace playtest::campaign
