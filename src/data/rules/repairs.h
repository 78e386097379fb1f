#pragma once

// What brings the saves of older versions up to date. `SetupDatas` runs these, most of them once.
namespace game::SDDataManager {

/// Give every knight, and every item stack, that has no index the next free one.
void fixHeroIndexBug();
void fixEquipmentsIndexBug();
/// Copies gold, elf stones and experience from their old int fields to the `n_` fields.
void fixBigNumberBug();
/// Gives each slot of each knight a record of its own.
void fixEquipmentsBug();
/// Moves a quest of the retired main-mission chain to its place among the main targets.
void removeOldMainTarget();
/// Copies what used to be separate preference entries into the settings. On a new game it writes their defaults.
void fixSomeVariableBug();
/// Ends the opening tutorials for a player who is plainly past them.
void fixTutBug();

/// Raises the record of the highest castle level to the present level.
void setLastMainCastleMaxLevel();

// For developers; start-up runs neither.
void fixKnightsStarUpBug();
void testPotions();

}  // namespace game::SDDataManager
