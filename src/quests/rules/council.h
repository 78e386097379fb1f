#pragma once

#include <vector>

#include "frame/rules/table.h"

// How the council's members come by the quests that they offer.
namespace game::council {

inline constexpr int NPC_INUSE_COUNT = 3;
/// The ids below this one are guide quests.
inline constexpr int firstMainMissionId = 12001;

/// The rows of "target" that suit the player's castle and floor. Never empty.
std::vector<Row> getTargetsData();
/// Gives every idle member an offer. It seeds the game's generator from the clock.
void refreshNpcs();
/// The same, and starts the wait for the next renewal.
void renew();
void renewIfDue();

/// Lets the first member offer the next quest of the old main chain. The main target has taken its place.
void checkMainMission();

}  // namespace game::council
