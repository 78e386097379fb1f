/*
 * Finds the item with a given id in the table of a given name and adds it to the bag, or throws
 * when there is none.
 */
#include "playtest/items.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "forge/rules/items.h"
#include "inventory/rules/item_stacks.h"

namespace playtest {

void giveItems(std::string_view table, int id, int count) {
    using enum game::ForgeType;
    for (const game::ForgeType kind : {Armor, Handheld, Stone, Potion, Material}) {
        const game::Row row = game::itemRow(kind, id);
        if (game::itemTableName(kind) != table || !row) continue;
        if (kind == Material) return game::SDDataManager::addMaterial(id, count);
        // One item goes in per call, so a count of zero adds nothing.
        for (int i = 0; i < count; ++i) game::addItem(kind, row, row.integer("level"));
        return;
    }
    throw std::runtime_error(engine::cat("no item ", id, " in a table \"", table, '"'));
}

}  // namespace playtest
