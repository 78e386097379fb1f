#pragma once

#include <span>

#include "hiring/rules/recruits.h"

// The rewards that are left to chance.
namespace game {

namespace rewards {

/// A knight of an unlocked career.
Recruit getRandomRareKnight(int stars);
/// Five stars one time in five, otherwise four; more experienced than the others.
Recruit getRandomWeeklyKnight(bool fiveStarsOnly);

}  // namespace rewards

namespace SDDataManager {

/// An index into `odds`, each of which counts in whole hundredths, rounded up.
int getLuckyWheelProb(std::span<const float> odds);

}  // namespace SDDataManager
}  // namespace game
