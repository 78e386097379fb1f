#pragma once

#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"

namespace game {

/// An idle soldier of level 1 whose hash code is `key`.
inline Knight addSoldier(int key, int rarity = 1) {
    SDDataManager::setHeroOwned(knightIdOf(0, rarity, key), rarity, 0, key, "", 0, 0);
    return SDDataManager::GetHeroOwnedByHashcode(key);
}

/// Puts copies of a table's item into the bag, and returns them.
inline EquipStack addToBag(EquipType kind, int id, int num = 1, int upLv = 0) {
    const Row row = equipmentRow(kind, id);
    const EquipStack copies{id, row.integer("level"), upLv, num, equipTypeOf(kind, row["type"])};
    addEquipment(kind, copies);
    return copies;
}

// Items that a soldier may wear. The next id is the same item at the next rarity.
inline constexpr int tunicId = 100101;
inline constexpr int swordId = 200101;
inline constexpr int ringId = 300101;

}  // namespace game
