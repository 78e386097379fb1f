#pragma once

#include "data/rules/data_manager.h"

// The battle team, the three mine teams and the employee team. A seat holds a knight's hash code, or 0. Whoever seats a
// knight first takes it out of its old team with `removeFromTeam`.
namespace game {

bool isBattleSeatUnlocked(int seat);
Number battleSeatPrice(int seat);

namespace SDDataManager {

IntListField& GetHeroTeam();
int GetHeroHashcodeByTeamIndex(int index);
int GetHeroIdByTeamIndex(int index);
int GetHeroInBattleTeamNum();
bool checkIFHeroTeamEmpty();
bool checkHeroInTeam(int heroHashcode);
/// How many battle seats can be used.
int getCurrKnightBattleNum();
/// The knight that held the seat becomes idle.
void SetHeroTeam(int index, int hashcode);
void removeHeroFromBattleTeam(int hashcode);
/// Seats the strongest knights that are not in a mine.
void autoChooseKnightToBattle();

/// Seats the knight in the game manager's `currentMineType`.
void addToDispatchTeam(int index, int hashcode);
void removeHeroFromDispatchTeam(int hashcode);

// These six change the seat only, not the knight's state.
void addHeroToWoodTeam(int index, int hashcode);
void addHeroToStoneTeam(int index, int hashcode);
void addHeroToCopperTeam(int index, int hashcode);
void removeHeroFromWoodTeam(int hashcode);
void removeHeroFromStoneTeam(int hashcode);
void removeHeroFromCopperTeam(int hashcode);

QVREmployeeTeamData& getEmployeeTeam();
void addToEmployeeTeam(int index, int hashcode);
void removeHeroFromEmployeeTeam(int hashcode);

/// A mission has no seats: the knight keeps its state.
inline void removeHeroFromMissionTeam(int /*hashcode*/) {}

/// Takes the knight out of whichever team its state names.
void removeFromTeam(int hashCode);

}  // namespace SDDataManager
}  // namespace game
