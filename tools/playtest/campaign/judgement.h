#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "knights/rules/basic_property.h"
#include "knights/rules/roster.h"
#include "quests/rules/quest_sheet.h"

// How the player weighs knights and prices.

namespace playtest::campaign {

/// One figure for fighting strength. Unlike fight force, it does not favour the level for its own sake, and it has
/// room for knights far beyond an int's reach.
double worthOf(const game::StatBlock& stats);
/// Without equipment.
double worthOf(const game::Knight& knight);
/// What the knight would be worth at the top level of its stars. A reincarnation takes the levels and leaves the stars,
/// so the player seats and trains the knights with most to come.
double potentialOf(const game::Knight& knight);

/// The knights that deserve the battle seats, the strongest first.
std::vector<game::Knight> bestKnights();
std::optional<int> nextLockedSeat();

/// Whether the gold is there, and the price would not put off the next battle seat by much.
bool canSpare(const game::Number& price);

/// The highest floor that this life can reach: the end of its chapter, or the dimension boss's floor.
int lastOpenFloor();

/// Absent when the main target is done, or when there is none.
const game::Mission* openMission();
/// Whether the main target is open and its mission is of that kind.
bool targetAsksFor(std::string_view missionKind);

}  // namespace playtest::campaign
