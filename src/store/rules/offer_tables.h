#pragma once

#include <array>

// What the rebates and the growth fund ask for and pay. The badges read the thresholds too.
namespace game {

struct RebateTier {
    /// The money charged or the gems spent.
    int reqNum;
    int coins;
    int potionId;
    int potionNum;
    int elfStones = 0;
    int medalLevel = 0;
    int medals = 0;
    /// A suit is a handheld, an armour and a stone of five stars.
    int suitLevel = 0;
    int suits = 0;
    int knightStars = 0;
    int battlePotions = 0;
};

inline constexpr int rebateBattlePotionId = 10069;

// clang-format off
inline constexpr std::array<RebateTier, 10> chargeTiers{{
    {.reqNum = 6,    .coins = 10'000,    .potionId = 10090, .potionNum = 3},
    {.reqNum = 28,   .coins = 50'000,    .potionId = 10090, .potionNum = 15, .suitLevel = 3, .suits = 1},
    {.reqNum = 50,   .coins = 100'000,   .potionId = 10090, .potionNum = 30, .knightStars = 3},
    {.reqNum = 100,  .coins = 200'000,   .potionId = 10092, .potionNum = 3,  .battlePotions = 10},
    {.reqNum = 300,  .coins = 300'000,   .potionId = 10092, .potionNum = 10, .suitLevel = 5, .suits = 2},
    {.reqNum = 500,  .coins = 1'000'000, .potionId = 10092, .potionNum = 15, .knightStars = 4},
    {.reqNum = 1000, .coins = 2'000'000, .potionId = 10092, .potionNum = 30, .medalLevel = 3, .medals = 50,
     .suitLevel = 7, .suits = 1},
    {.reqNum = 2000, .coins = 3'000'000, .potionId = 10092, .potionNum = 50, .medalLevel = 3, .medals = 100,
     .suitLevel = 9, .suits = 1},
    {.reqNum = 3000, .coins = 3'000'000, .potionId = 10092, .potionNum = 50, .medalLevel = 4, .medals = 100,
     .knightStars = 5},
    {.reqNum = 5000, .coins = 3'000'000, .potionId = 10092, .potionNum = 50, .medalLevel = 4, .medals = 200,
     .suitLevel = 10, .suits = 1},
}};

inline constexpr std::array<RebateTier, 10> consumeTiers{{
    // gems  coins      potion      elf stones  medals
    {100,    10'000,    10090, 3,   50},
    {500,    50'000,    10090, 15,  300},
    {1000,   100'000,   10090, 30,  1000},
    {3000,   200'000,   10092, 3,   2000},
    {5000,   300'000,   10092, 10,  5000},
    {10'000, 1'000'000, 10092, 15,  10'000},
    {20'000, 2'000'000, 10092, 30,  20'000,     3, 50},
    {30'000, 3'000'000, 10092, 50,  20'000,     3, 100},
    {40'000, 3'000'000, 10092, 50,  30'000,     4, 100},
    {50'000, 3'000'000, 10092, 50,  30'000,     4, 200},
}};
// clang-format on

constexpr int ancientMedalId(int level) {
    return 10020 + level;
}

/// The four forge materials of a level.
constexpr std::array<int, 4> forgeMaterialIds(int level) {
    return {10000 + level, 10005 + level, 10010 + level, 10015 + level};
}

/// Milestone i of the growth fund asks for floor i * `fondFloorStep`.
inline constexpr int fondFloorStep = 100;
inline constexpr std::array<int, 11> fondGems{980, 500, 500, 500, 500, 800, 800, 800, 800, 900, 1000};

}  // namespace game
