#pragma once

#include "frame/rules/number.h"

// What the opening tutorial hands out and picks, so that none of its steps can be refused.
namespace game::tutorial {

/// Makes up whatever the player's gold falls short of `price`.
void topUpGold(const Number& price);
/// Adds the knight that the first training uses up, room or not.
void enlistMentor();
int mentorId();
/// The place on the hire board of the candidate with the greatest fight force.
int strongestCandidate();
/// The first of the buildings with the lowest level, as an index.
int lowestBuilding();

}  // namespace game::tutorial
