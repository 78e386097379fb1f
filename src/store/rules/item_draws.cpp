/*
 * Draws random rows and potions for the store, adds drawn equipment to the bag and checks for free
 * places beforehand. An equipment draw filters its table by rarity and level and then picks evenly
 * among the rows left. An empty result travels on as an absent row, which giveEquipment ignores.
 */
#include "store/rules/item_draws.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"
#include "forge/rules/items.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"

namespace game {

int drawRarity(const RarityOdds& odds) {
    return SDDataManager::getRandomRarityByProb(odds[0], odds[1], odds[2], odds[3], odds[4]);
}

Row drawEquipment(EquipType kind, int rarity, LevelWindow levels) {
    return drawRow(tableNameOf(kind), [&](const Row& row) {
        const int level = row.integer("level");
        // Both ends of the window count.
        return row.integer("rarity") == rarity && level >= levels.lowest && level <= levels.highest &&
               row.integer("id") != placeholderItemId;
    });
}

Row drawRow(std::string_view table, const std::function<bool(const Row&)>& eligible) {
    std::vector<Row> candidates;
    std::ranges::copy_if(SDDataManager::ReadFromCSV(table), std::back_inserter(candidates), eligible);
    // Returns before the generator is used, since an empty list has no index to draw.
    if (candidates.empty()) return {};
    return candidates[engine::world().random().range(0, static_cast<int>(candidates.size()))];
}

void giveEquipment(EquipType kind, const Row& row) {
    if (!row) return;
    addEquipment(kind, {.id = row.integer("id"),
                        .lv = row.integer("level"),
                        .upLv = 0,
                        .num = 1,
                        .type = equipTypeOf(kind, row["type"])});
}

int drawPermanentPotion(const std::array<int, 3>& weights) {
    std::vector<int> bag;
    for (int index = 0; index < SDDataManager::permanentPotionCount; ++index) {
        // Each potion enters the bag as often as its strength's weight. With weights 5, 3 and 1,
        // index 4 has strength 4 % 3 = 1 and goes in 3 times. No weight may be negative and at
        // least one must be positive, or this throws.
        bag.insert(bag.end(), weights.at(index % weights.size()), SDDataManager::firstPermanentPotionId + index);
    }
    return bag.at(engine::world().random().range(0, static_cast<int>(bag.size())));
}

bool hasRoom(Room needed) {
    const auto lacksRoom = [&](EquipType kind) { return bagLacksRoom(kind, needed.equipment); };
    // All equipment bags must have the room, so one full bag is enough to refuse. A need of 0
    // skips its check.
    if (needed.equipment > 0 && std::ranges::any_of(equipKinds, lacksRoom)) return false;
    return needed.potions == 0 || !SDDataManager::checkPotionUpToMaxNum(needed.potions);
}

}  // namespace game
