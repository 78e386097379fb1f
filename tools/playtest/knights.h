#pragma once

#include "data/rules/constants.h"

namespace playtest {

/// Gives the player a fully trained knight in the next free battle seat, and returns its hash code.
/// Each waking adds the knight's stats once more.
int seatKnight(game::SDConstants::CareerType career, int stars, int wakings = 0);
/// The same for one of the special knights, by its id.
int seatSpecialKnight(int id, int stars, int wakings = 0);

}  // namespace playtest
