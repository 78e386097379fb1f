#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/rules/number.h"

namespace game {

/// From this life on the player stays at home instead of drawing the sword again.
inline constexpr int firstLifeWithoutIntro = 5;

/// What a reincarnation would give now.
struct RebornReward {
    struct Term {
        std::string_view labelKey;
        /// What the player has, and the elf stones that it is worth.
        Number achieved;
        Number worth;
    };

    std::array<Term, 7> terms;
    /// Of the terms' sum; it grows with the floor.
    int multiplier = 0;
    Number elfStones;
    Number crystals;
};

RebornReward rebornReward();

namespace SDDataManager {

/// Takes everything that the player's special tools do not keep.
void resetPlayerData();
void resetKnightsToLevel1();
void clearBuildings();
/// The whole reset of a reincarnation, which leaves every record handle stale. The reward is the caller's to grant.
void beginNextLife();

// A harsher reset, of knights and items, which no reincarnation runs. `order` counts from 1, strongest first.
int getHeroOwnedByPower(int order);
int getHeroStarNumUpgradeTimesByPower(int order);
/// The five potion bonuses, joined by "|".
std::string getHeroPotionAddStrByPower(int order);
void clearKnights();
/// Every knight of those template ids stays, at level 1 and unequipped.
void clearKnightsOwnedKeepSix(const std::array<int, 6>& ids);
void clearKnightsOwnedKeepThree(const std::array<int, 3>& ids);
void clearMaterials();
void clearPotions();
void clearEquipments();

}  // namespace SDDataManager
}  // namespace game
