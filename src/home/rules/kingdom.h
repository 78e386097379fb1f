#pragma once

// The kingdom level, which grows out of the best floor and opens the game's features one by one.
namespace game {

/// What the kingdom level opens. The number is the feature's entry in the saved `newFlagState`: never reorder them.
enum class Feature {
    Jobs,
    Forge,
    Field,
    Hut,
    WakeTab,
    Replace,
    Refine,
    Mountain,
    RidesAndTools,
    SkillTemple,
    MedalHire,
    PromoteTab,
    DimensionAltar,
    City,
    Neighbour,
    WakeButton,
    PromoteButton,
};

namespace kingdom {

inline constexpr int floorsPerLevel = 20;

/// The level as the player sees it, from 1.
int shownLevel();
int unlockLevel(Feature feature);
bool isOpen(Feature feature);

/// The levels that the best floor has earned and the player has not yet taken.
int pendingLevels();
/// Towards the next level, 0 to 1.
float levelProgress();
/// Through the present infinite chapter, as far as the player's dimension reaches; 0 to 1.
float climbProgress();

}  // namespace kingdom
}  // namespace game
