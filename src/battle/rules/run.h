#pragma once

#include <string>

#include "data/rules/constants.h"
#include "frame/rules/number.h"

// A run is a chain of floors of one game type. Its state is kept by the game manager.
namespace game::battle {

/// Every block of floors ends in a boss.
inline constexpr int floorsPerBlock = 10;
/// A chapter is opened by a reincarnation, and five of them, an infinite chapter, by a dimension boss.
inline constexpr int floorsPerChapter = 100;
inline constexpr int chaptersPerInfiniteChapter = 5;
inline constexpr int floorsPerInfiniteChapter = floorsPerChapter * chaptersPerInfiniteChapter;
/// In the first dimension, a battle can fight by itself once the best floor reaches `autoBattleFloor`, and faster from
/// `speedFloor`.
inline constexpr int autoBattleFloor = 5;
inline constexpr int speedFloor = 10;

constexpr bool isBossFloor(int floor) {
    return floor % floorsPerBlock == 0;
}
/// 0 for floors 1 to 100.
constexpr int dimensionOf(int floor) {
    return (floor - 1) / floorsPerChapter;
}

/// Writes the state of a fresh run, with the best floor to beat. The caller then loads the battle scene.
void beginRun(SDConstants::GameType type, int firstFloor);
/// Goes back to the first floor of the last run. The free coins taken so far stay counted.
void restartRun();
/// The gold gained since the run began.
Number goldGot();
/// Gives the player one material, and counts it among the run's drops.
void grantMaterial(int materialId);

enum class AfterFloor { Continue, End };
/// Stores the progress of the floor just won, moves on to the next one, and says whether it is fought.
AfterFloor passFloor();

/// The chapter that holds the best floor, but never one beyond the last open infinite chapter.
int chapterOfBestFloor();
/// "91-100F".
std::string floorRangeText(int firstFloor, int count);

}  // namespace game::battle
