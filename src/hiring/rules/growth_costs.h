#pragma once

#include "frame/rules/number.h"

// What a knight's growth costs.
namespace game::hiring {

inline constexpr int maxConsumedKnights = 6;
inline constexpr int maxPromotionKnights = 3;
// In gems
inline constexpr int randomReplacementPrice = 98;
inline constexpr int chosenReplacementPrice = 298;

/// The experience that a knight gives when it is used up in a training.
Number getTrainExp(const Number& exp, int starNum);
int trainingPrice(int targetLevel, int consumedKnights);

// From `stars` to the next
int starBadgeId(int stars);
int starBadgesNeeded(int stars);
int promotionKnightsNeeded(int stars);
Number promotionPrice(int stars);

// From `wakeNum` to the next
int awakeStonesNeeded(int wakeNum);
Number elfStonesNeeded(int wakeNum);

}  // namespace game::hiring
