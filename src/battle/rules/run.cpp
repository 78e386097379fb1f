/*
 * Keeps the state of a run in the game manager and its progress in the saved data. beginRun or
 * restartRun sets the floor and takes the gold and drop counts back to their start; passFloor then
 * settles each floor won and answers whether the run goes on. goldGot and grantMaterial count from
 * what resetSpoils last wrote, so a run must have begun before they mean anything.
 */
#include "battle/rules/run.h"

#include <algorithm>

#include "data/rules/data_manager.h"
#include "engine/core/log.h"
#include "frame/rules/game_manager.h"
#include "home/rules/progress.h"
#include "inventory/rules/item_stacks.h"

namespace game::battle {

using SDConstants::GameType;

namespace {

constexpr int sideDungeonFloors = 100;
constexpr int materialIdBase = 10000;

void resetSpoils() {
    SDGameManager& run = gameManager();
    run.gameStartGoldNum = SDDataManager::GetCoin();
    run.isGameFinished = false;
    run.dropMaterials.assign(SDConstants::materialTypeNum, 0);
}

/// Whether the climb goes on past the last floor of a chapter.
bool passChapterGate(int floor) {
    // The first win on floor 100 ends the run whatever else is open. The flag sends later wins to
    // the test below.
    if (floor == floorsPerChapter && settings().firstTimePass100 == 0) {
        logDebug("Pass 100th level");
        settings().firstTimePass100 = 1;
        return false;
    }
    // With no chapter unlocked 500 floors are open, and floor 500 is not below 500, so the climb
    // stops there. Passing floor 200 takes dimension 2.
    const int openFloors = (SDDataManager::getUnlockedChapter() + 1) * floorsPerInfiniteChapter;
    return SDDataManager::GetDimension() >= floor / floorsPerChapter && floor < openFloors;
}

AfterFloor passClimbFloor(int floor) {
    // After a boss the best floor names the next block's first, which opens that block's button.
    if (floor >= SDDataManager::GetMaxPassLevel()) {
        SDDataManager::SetMaxPassLevel(isBossFloor(floor) ? floor + 1 : floor);
    }
    SDDataManager::SetNewBestLevel(floor);
    // The gate is asked only at multiples of 100, and just once, since asking may also set the
    // first-time flag.
    if (floor % floorsPerChapter != 0 || passChapterGate(floor)) return AfterFloor::Continue;
    SDDataManager::SetMaxPassLevel(floor + 1);
    return AfterFloor::End;
}

AfterFloor passSideDungeonFloor(int floor) {
    if (floor >= sideDungeonFloors) {
        SDDataManager::SetMaxPassLevel(sideDungeonFloors);
        return AfterFloor::End;
    }
    if (floor > SDDataManager::GetMaxPassLevel()) SDDataManager::SetMaxPassLevel(floor);
    return AfterFloor::Continue;
}

}  // namespace

void beginRun(GameType type, int firstFloor) {
    SDGameManager& run = gameManager();
    run.gameType = type;
    resetSpoils();
    run.freeCoinGetTimes = 0;
    // passFloor stores no progress for a dimension boss, so that fight leaves the best floor to
    // beat as it was.
    if (type != GameType::DimensionBoss) run.lastMaxPassLevel = SDDataManager::GetMaxPassLevel();
    run.startLevel = run.currentLevel = firstFloor;
}

void restartRun() {
    SDGameManager& run = gameManager();
    resetSpoils();
    run.lastMaxPassLevel = SDDataManager::GetMaxPassLevel();
    run.currentLevel = run.startLevel;
}

Number goldGot() {
    return SDDataManager::GetCoin() - gameManager().gameStartGoldNum;
}

void grantMaterial(int materialId) {
    SDDataManager::addMaterial(materialId, 1);
    // Material 10021 is counted at index 20.
    ++gameManager().dropMaterials.at(materialId % materialIdBase - 1);
}

AfterFloor passFloor() {
    SDGameManager& run = gameManager();
    if (run.gameType == GameType::DimensionBoss) return AfterFloor::End;
    // From here `floor` is the one just won, while currentLevel already names the next, even if
    // the run ends.
    const int floor = run.currentLevel++;
    return run.gameType == GameType::Normal ? passClimbFloor(floor) : passSideDungeonFloor(floor);
}

int chapterOfBestFloor() {
    const int lastOpen = (SDDataManager::getUnlockedChapter() + 1) * chaptersPerInfiniteChapter - 1;
    // A best floor of 501 gives chapter 5, held to 4 while no further infinite chapter is
    // unlocked.
    return std::min(player().maxPassLevel / floorsPerChapter, lastOpen);
}

std::string floorRangeText(int firstFloor, int count) {
    return cat(firstFloor, '-', firstFloor + count - 1, 'F');
}

}  // namespace game::battle
