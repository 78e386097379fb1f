/*
 * Draws what a floor holds from the enemy and material tables. Weights become repeats: an id
 * enters the candidate list several times, and drawFrom then picks evenly, so a heavy id comes up
 * more often. An empty candidate list makes the draw throw, so the tables must cover the floors
 * that are played. The upper end of range() is left out.
 */
#include "battle/rules/floor_draws.h"

#include <algorithm>
#include <cstdint>

#include "battle/rules/enemy_scaling.h"
#include "battle/rules/run.h"
#include "data/rules/tables.h"
#include "forge/rules/special_materials.h"
#include "frame/rules/date_time.h"

namespace game::battle {

using engine::world;

namespace {

struct IdRange {
    int first;
    int last;

    constexpr bool holds(int id) const { return id >= first && id <= last; }
};
constexpr IdRange badges{10021, 10035};
constexpr IdRange laterMaterials{10048, 10067};
constexpr int lastFloorWithOwnBadge = 300;
constexpr int weightPerDropEntry = 10;

constexpr int eventPercent = 12;
/// An event may skip five floors, which must never pass a boss.
constexpr int lastEventPlace = 4;

/// The enemy table covers one chapter, and serves them all.
std::vector<int> weightedEnemies(int floor, bool bosses) {
    // Floor 100 stays 100 and 101 becomes 1; a plain remainder would turn 100 into 0, outside the
    // chapter.
    const int key = (floor - 1) % floorsPerChapter + 1;
    std::vector<int> ids;
    for (const Row& row : SDDataManager::ReadFromCSV("enemy")) {
        if (isBossRow(row) != bosses) continue;
        if (key < row.integer("minAppearLevel") || key > row.integer("maxAppearLevel")) continue;
        // A negative weight would convert to a huge unsigned count, hence the max.
        ids.insert(ids.end(), std::max(row.integer("appearWeight"), 0), row.integer("id"));
    }
    return ids;
}

/// May be one more than the field holds, which makes a full field likelier.
int drawEnemyCount(int floor) {
    const int place = floor % floorsPerBlock;
    if (place <= 2) return 1;
    // The last range yields 3 to 6, and drawEnemies stops at five, so half of these draws fill the
    // field.
    return place <= 5 ? world().random().range(2, 5) : world().random().range(3, 7);
}

bool dropsOn(const Row& material, int floor) {
    return floor >= material.integer("minLV") && floor <= material.integer("maxLV");
}

}  // namespace

bool rollPercent(int percent) {
    return world().random().range(0, 100) < percent;
}

std::vector<int> drawEnemies(int floor) {
    const std::vector<int> candidates = weightedEnemies(floor, false);
    const int count = drawEnemyCount(floor);
    std::vector<int> ids;
    for (int pick = 1; pick <= maxEnemies; ++pick) {
        // Adding the pick gives picks within the same tick different seeds. The loop runs on past
        // count, so the generator ends up seeded for pick 5 however many enemies came.
        world().random().seed(static_cast<std::int32_t>(DateTime::now().ticks()) + pick);
        if (pick <= count) ids.push_back(drawFrom(candidates));
    }
    return ids;
}

int drawBoss(int floor) {
    return drawFrom(weightedEnemies(floor, true));
}

std::vector<int> getDropItemsId(int floor) {
    std::vector<int> ids;
    for (const Row& row : SDDataManager::ReadFromCSV("material")) {
        const int id = row.integer("id");
        // From id 10021 upwards only 10048 to 10067 pass, which keeps the badges out of this list.
        if (!dropsOn(row, floor) || (id >= badges.first && !laterMaterials.holds(id))) continue;
        // A weight of 35 gives three entries, and one below 10 gives none.
        ids.insert(ids.end(), std::max(row.integer("weight") / weightPerDropEntry, 0), id);
    }
    return ids;
}

int GetBadgeIdByLevel(int floor) {
    if (floor > lastFloorWithOwnBadge) return awakeStoneId;
    int badge = 0;
    for (const Row& row : SDDataManager::ReadFromCSV("material")) {
        // If several rows fit, the last one wins.
        if (dropsOn(row, floor) && badges.holds(row.integer("id"))) badge = row.integer("id");
    }
    return badge;
}

float dropChance(int floor) {
    const int top = (dimensionOf(floor) + 1) * floorsPerChapter;
    // Comes to floor / top * 0.5 + 0.3: 0.305 on floor 1, 0.8 on floor 100, then 0.5525 on floor
    // 101, where top is 200.
    return (1 - static_cast<float>(top - floor) / static_cast<float>(top)) * 0.5F + 0.3F;
}

std::vector<int> drawBossDrops(int floor) {
    const std::vector<int> candidates = getDropItemsId(floor);
    std::vector<int> drops(world().random().range(5, maxBossDrops + 1));
    // Gives 4 or 5, which must not exceed the smallest list of 5 drops, or fill_n would write past
    // its end.
    const int badgeCount = world().random().range(4, 6);
    for (int& drop : drops) drop = drawFrom(candidates);
    if (const int badge = GetBadgeIdByLevel(floor)) std::fill_n(drops.begin(), badgeCount, badge);
    return drops;
}

bool drawEventDoors(int floor) {
    // The roll stands last, so floors that cannot have doors use up no random number.
    const int place = floor % floorsPerBlock;
    // The first block is where a new player learns to fight.
    return floor > floorsPerBlock && place >= 1 && place <= lastEventPlace && rollPercent(eventPercent);
}

}  // namespace game::battle
