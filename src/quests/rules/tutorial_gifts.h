#pragma once

#include "frame/rules/number.h"

// What the opening tutorial hands out and picks, so that none of its steps can be refused.
namespace game::tutorial {

/// Makes up whatever the player's gold falls short of `price`.
void topUpGold(const Number& price);
/// Gives a player with a single knight a second one, to be used up in the first training.
void enlistMentor();
/// The place on the hire board of the candidate with the greatest fight force.
int strongestCandidate();
/// The first of the buildings with the lowest level, as an index.
int lowestBuilding();

}  // namespace game::tutorial
