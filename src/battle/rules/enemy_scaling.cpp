/*
 * Turns a row of the enemy table into the hp, str and gold that an enemy has on a given floor.
 * scaleEnemy reads the base values and passes one ScaledStats through the steps in turn: growth by
 * floor, a flat bonus per dimension, then the factors of a side dungeon or a dimension boss. The
 * order matters, since the late factors also multiply what the earlier steps added.
 */
#include "battle/rules/enemy_scaling.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/rules/run.h"
#include "frame/rules/table.h"
#include "home/rules/progress.h"

namespace game::battle {

namespace {

using SDConstants::GameType;

constexpr int dimensionsPerRound = 20;
constexpr int leadPerRound = 5;
using Factors = std::array<float, dimensionsPerRound>;
constexpr Factors hpFactors{1, 2, 8, 14, 19, 21, 35, 53, 90, 115, 130, 150, 180, 240, 280, 265, 300, 340, 380, 440};
constexpr Factors strFactors{1, 2, 4, 12, 15, 20, 40, 55, 72, 90, 110, 132, 150, 175, 200, 246, 270, 312, 340, 372};

constexpr int unscaledFloors = 20;
/// Gold grows by its table value once in this many floors.
constexpr float goldGrowthFloors = 50;

struct Might {
    float hp;
    float str;
};

struct DimensionBonus {
    Might might;
    float gold;
};
constexpr DimensionBonus ordinaryBonus{{130, 30}, 70};
constexpr DimensionBonus bossBonus{{400, 37}, 200};
constexpr DimensionBonus chapterBossBonus{{2000, 42}, 2000};

struct Band {
    int lastFloor;
    Might hut;
    Might mountain;
};
// Must stay sorted by lastFloor, because scaleForSideDungeon runs a binary search on it.
constexpr std::array bands{
    Band{9, {30, 20}, {30, 20}},          //
    Band{19, {80, 40}, {80, 40}},         //
    Band{29, {320, 280}, {220, 180}},     //
    Band{49, {490, 350}, {350, 490}},     //
    Band{69, {700, 520}, {560, 520}},     //
    Band{79, {800, 630}, {680, 530}},     //
    Band{119, {1000, 860}, {1000, 860}},  //
};

struct SideDungeon {
    Might might;
    int goldHeadStart;
    Might Band::* band;
};
constexpr SideDungeon hut{{100, 80}, 130, &Band::hut};
constexpr SideDungeon mountain{{300, 200}, 330, &Band::mountain};
/// A side dungeon's floor pays like this many of the climb.
constexpr int sideDungeonGoldPace = 10;

constexpr Might dimensionBoss{3000, 1060};

// Dimension 25 lies in the second round: 25 / 20 * 5 + 1 = 6, times entry 5 of the table, so its
// hp factor is 6 * 21 = 126. The dimension must not be negative.
Number multiplier(const Factors& factors, int dimension) {
    return Number(dimension / dimensionsPerRound * leadPerRound + 1) * factors.at(dimension % dimensionsPerRound);
}

void multiply(ScaledStats& stats, Might factors) {
    stats.hp *= factors.hp;
    stats.str *= factors.str;
}

void growGold(Number& gold, int floors) {
    gold += gold * static_cast<float>(floors) / goldGrowthFloors;
}

/// `base` plus its share for each step. The share passes through a float: the balance rests on that rounding.
float grown(std::int64_t base, std::int64_t steps, float stepsPerDoubling) {
    return static_cast<float>(base + static_cast<std::int64_t>(static_cast<float>(base * steps) / stepsPerDoubling));
}

void scaleByFloor(ScaledStats& stats, const Row& enemy, int floor) {
    if (floor <= unscaledFloors) return;
    const int climbed = floor - unscaledFloors;
    growGold(stats.gold, climbed);
    const int dimension = dimensionOf(floor);
    // Up to floor 100 only the gold grows: floor 70 is 50 past the start, which doubles it, while
    // hp and str keep their table values.
    if (dimension == 0) return;
    const std::int64_t steps = climbed / 5;
    // Replaces the table value instead of multiplying it. On floor 101 climbed is 81 and steps is
    // 16, so an hp of 90 becomes 171 + 171 * 16 / 3 = 1083, and 2166 with the factor of dimension
    // 1.
    stats.hp = getHpMultiplier(dimension) * grown(std::int64_t{enemy.integer("hp")} + climbed, steps, 3);
    stats.str = getStrMultiplier(dimension) * grown(std::int64_t{enemy.integer("str")} + climbed / 2, steps, 6);
}

// Floor 210 lies in dimension 2, so its boss gains 800 hp, 74 str and 400 gold. Dimension 0 adds
// nothing.
void addDimensionBonus(ScaledStats& stats, bool isBoss, int floor) {
    const DimensionBonus& ofBoss = floor % floorsPerChapter == 0 ? chapterBossBonus : bossBonus;
    const DimensionBonus& bonus = isBoss ? ofBoss : ordinaryBonus;
    const Number dimension = dimensionOf(floor);
    stats.hp += dimension * bonus.might.hp;
    stats.str += dimension * bonus.might.str;
    stats.gold += dimension * bonus.gold;
}

void scaleForSideDungeon(ScaledStats& stats, const SideDungeon& dungeon, int floor) {
    growGold(stats.gold, sideDungeonGoldPace * floor + dungeon.goldHeadStart);
    multiply(stats, dungeon.might);
    // Finds the first band that ends on or after the floor: 9 falls in the first, 10 in the
    // second. Past 119 there is none, and the dungeon's own factors stand alone.
    const auto band = std::ranges::lower_bound(bands, floor, {}, &Band::lastFloor);
    if (band != bands.end()) multiply(stats, (*band).*dungeon.band);
}

void scaleForDimensionBoss(ScaledStats& stats) {
    const std::int64_t beaten = SDDataManager::getUnlockedChapter();
    // Three unlocked chapters give 3 * 3 + 1 = 10. The 1 keeps the factor from being zero before
    // the first.
    const auto rank = static_cast<float>(beaten * beaten + 1);
    multiply(stats, dimensionBoss);
    multiply(stats, {rank, rank});
}

}  // namespace

bool isBossRow(const Row& enemy) {
    return enemy["class"] == "BOSS";
}

ScaledStats scaleEnemy(const Row& enemy, int floor, GameType type) {
    ScaledStats stats{enemy.number("hp"), enemy.number("str"), enemy.number("goldRate")};
    scaleByFloor(stats, enemy, floor);
    addDimensionBonus(stats, isBossRow(enemy), floor);
    if (type == GameType::Hut) scaleForSideDungeon(stats, hut, floor);
    if (type == GameType::Mountain) scaleForSideDungeon(stats, mountain, floor);
    if (type == GameType::DimensionBoss) scaleForDimensionBoss(stats);
    // Even a row without gold pays 1 after the halving.
    stats.gold = std::max(stats.gold * 0.5F, Number(1));
    return stats;
}

Number getHpMultiplier(int dimension) {
    return multiplier(hpFactors, dimension);
}

Number getStrMultiplier(int dimension) {
    return multiplier(strFactors, dimension);
}

}  // namespace game::battle
