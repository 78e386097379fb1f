#pragma once

#include "playtest/campaign/hands.h"

// What the player does at home. Each errand starts with no window open, does nothing when there is nothing to gain,
// and may leave its windows open.

namespace playtest::campaign {

// Rewards
void levelKingdom(Hands& hands);
void claimMainTargets(Hands& hands);
void claimQuests(Hands& hands);
void acceptPetitions(Hands& hands);
void claimAchievements(Hands& hands);
void claimDailyRewards(Hands& hands);
void claimFirstClears(Hands& hands);

// The castle
void workJobs(Hands& hands);
void workMines(Hands& hands);
void raiseBuildings(Hands& hands);

// Knights
void buySeat(Hands& hands);
void summonKnights(Hands& hands);
void hireKnights(Hands& hands);
void seatKnights(Hands& hands);
void trainKnights(Hands& hands);
void raiseStars(Hands& hands);

// Equipment
void forgeEquipment(Hands& hands);
void equipKnights(Hands& hands);
void visitMerchant(Hands& hands);
void sellSpares(Hands& hands);

// The next life
/// At the dimension boss's floor: fights it, and after a loss begins another life to come back stronger.
void challengeDimensionBoss(Hands& hands);
/// Not while the dimension boss waits.
void reincarnate(Hands& hands);
void buyRelics(Hands& hands);

}  // namespace playtest::campaign
