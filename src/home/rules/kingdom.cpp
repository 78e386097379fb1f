/*
 * Derives the shown level, the open features and two progress fractions from the saved level,
 * floors, chapter and dimension. It changes none of them.
 */
#include "home/rules/kingdom.h"

#include <algorithm>
#include <array>

#include "battle/rules/run.h"
#include "home/rules/progress.h"

namespace game::kingdom {
namespace {

// One level per `Feature`, in the enum's order. The assert below catches a wrong count but not
// swapped entries.
constexpr std::array unlockLevels{2, 2, 3, 4, 5, 7, 8, 9, 12, 17, 22, 22, 32, 102, 102, 5, 22};
static_assert(unlockLevels.size() == static_cast<std::size_t>(Feature::PromoteButton) + 1);

int floorsBeyondLevel() {
    // With a saved level of 2 and a best floor of 65, 25 floors lie beyond the 40 already used:
    // one level is pending and its progress is full.
    return std::max(0, SDDataManager::GetNewBestLevel() - floorsPerLevel * player().kingdomLv);
}

}  // namespace

int shownLevel() {
    return player().kingdomLv + 1;
}

int unlockLevel(Feature feature) {
    return unlockLevels.at(static_cast<std::size_t>(feature));
}

bool isOpen(Feature feature) {
    return shownLevel() >= unlockLevel(feature);
}

int pendingLevels() {
    return floorsBeyondLevel() / floorsPerLevel;
}

float levelProgress() {
    return static_cast<float>(std::min(floorsPerLevel, floorsBeyondLevel())) / floorsPerLevel;
}

float climbProgress() {
    const int reach = (SDDataManager::GetDimension() + 1) * battle::floorsPerChapter;
    const int start = SDDataManager::getUnlockedChapter() * battle::floorsPerInfiniteChapter;
    const int end = std::min(start + battle::floorsPerInfiniteChapter, reach);
    // Leaving here keeps the bounds of `clamp` in order and the divisor above zero.
    if (end <= start) return 0;
    const int passed = std::clamp(SDDataManager::GetMaxPassLevel(), start, end);
    return static_cast<float>(passed - start) / static_cast<float>(end - start);
}

}  // namespace game::kingdom
