#pragma once

#include <array>

#include "frame/rules/number.h"

// How the two hire boards fill their nine places.
namespace game::hiring {

void rollBoard();
/// One to three stars. The odds of more stars grow with the castle, once the opening tutorial is done.
int getStarNumByLevel(int level, int mainCastleLevel);

/// The weights of one to five stars on the half-hour board.
using StarWeights = std::array<float, 5>;

/// Two rolls in the same second give the same candidates. The game's generator stays reseeded afterwards.
void rollHalfHourBoard(const StarWeights& weights);
/// The chance of `index` stars for a career that can be hired up to `maxLevel`.
float getNewProb(const StarWeights& weights, int index, int maxLevel);
int getKnightRandomLevel(const StarWeights& weights, int maxLevel);
/// The castle's level caps it.
Number getRandomExpByStars(int stars);

}  // namespace game::hiring
