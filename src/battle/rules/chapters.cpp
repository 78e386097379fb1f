/*
 * Names the chapters and tells from the player's progress which are open and whether a dimension
 * boss or a reincarnation is due. Realms repeat every seven infinite chapters.
 */
#include "battle/rules/chapters.h"

#include "battle/rules/run.h"
#include "frame/rules/localization.h"
#include "home/rules/progress.h"

namespace game::battle {

namespace {

constexpr int realmCount = 7;
/// After these rounds the prefix only counts on.
constexpr int namedRounds = 4;

}  // namespace

int realmOf(int infiniteChapter) {
    return infiniteChapter % realmCount;
}

std::string getChapterNameByIndex(int infiniteChapter) {
    const std::string title = T(engine::cat("NewChapterTitle", realmOf(infiniteChapter) + 1));
    const int round = infiniteChapter / realmCount;
    if (round == 0) return title;
    // Chapter 9 is round 1 in realm 2, so C7Sub1 goes before NewChapterTitle3. Chapter 35 is round
    // 5, which passes 2 to C7Sub5.
    return (round <= namedRounds ? T(engine::cat("C7Sub", round)) : T("C7Sub5", round - namedRounds + 1)) + title;
}

bool isChapterOpen(int chapter) {
    return chapter / chaptersPerInfiniteChapter <= SDDataManager::getUnlockedChapter() &&
           chapter <= SDDataManager::GetDimension();
}

int dimensionBossFloor() {
    return (SDDataManager::getUnlockedChapter() + 1) * floorsPerInfiniteChapter;
}

bool isDimensionBossDue() {
    return SDDataManager::GetNewBestLevel() >= dimensionBossFloor();
}

bool isReincarnationDue() {
    // The first time, the tutorial opens the door.
    if (SDDataManager::GetDimension() == 0 && settings().tut_reborn == 0) return false;
    // With getUnlockedChapter at 0 this asks for floorsPerChapter floors; each further one adds
    // floorsPerInfiniteChapter.
    return player().maxPassLevel >= SDDataManager::getUnlockedChapter() * floorsPerInfiniteChapter + floorsPerChapter;
}

}  // namespace game::battle
