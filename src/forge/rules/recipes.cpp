/*
 * Finds what a forge costs, tells how often the bag can pay for it, and carries out the forging
 * itself. A draw fills a bag with copies of the table rows of one level, so that a row's number of
 * copies is its weight, and then picks from it evenly. `forgeOne` and `forgeTen` differ only in
 * those weights and in the count; both end in `forgeFrom`, which adds the items and updates the
 * counters. Neither takes materials, so a caller pairs them with `Recipe::consume`.
 */
#include "forge/rules/recipes.h"

#include "engine/scene/world.h"
#include "forge/rules/forge_level.h"
#include "forge/rules/potion_effects.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "quests/rules/achievements.h"
#include "quests/rules/quest_records.h"

namespace game {
namespace {

// The result of `timesAffordable` for a recipe that requires nothing.
constexpr int plentyOfForges = 999999;
/// By rarity, from 1.
constexpr std::array tenForgeWeights{5, 2, 2, 1, 1};
/// By forge type.
constexpr std::array questWords{"armorAll", "handheldAll", "stoneAll", "potionAll"};

/// Every row of the level, as many times as `weightOf` its rarity says. Potions have no weights.
template <class Weight>
std::vector<Row> drawBag(ForgeType type, int level, Weight weightOf) {
    std::vector<Row> bag;
    for (const Row& row : SDDataManager::ReadFromCSV(itemTableName(type))) {
        if (row.integer("level") != level || row.integer("id") == placeholderItemId) continue;
        // For a potion, the result of `showPermanetPotion` serves as the number of copies, so 0
        // keeps it out of the draw.
        const int copies =
            isEquipment(type) ? weightOf(row.integer("rarity")) : SDDataManager::showPermanetPotion(row["id"]);
        bag.insert(bag.end(), copies, row);
    }
    return bag;
}

std::vector<Row> forgeFrom(const std::vector<Row>& bag, ForgeType type, int level, int count) {
    std::vector<Row> made;
    for (int i = 0; i < count; ++i) {
        // The bag must hold at least one row, as `at` throws otherwise. Picks stay in the bag, so
        // ten forges can repeat an item. The reference into `made` is good only for this pass,
        // since the next `emplace_back` may move the rows.
        const Row& row = made.emplace_back(bag.at(world().random().range(0, static_cast<int>(bag.size()))));
        addItem(type, row, level);
        if (type == ForgeType::Handheld) {
            SDDataManager::addTargetForgeWeaponNum(SDDataManager::getHandheldTypeByString(row["type"]), level, 1);
        }
    }
    SDDataManager::addAchievementDataByType(isEquipment(type) ? "forgeEquip" : "forgePotion", count);
    // `questWords` covers the four forgeable types; `at` throws for a material.
    SDDataManager::addTargetForgeNum(questWords.at(static_cast<std::size_t>(type)), count);
    return made;
}

}  // namespace

std::optional<Recipe> Recipe::find(ForgeType type, int level) {
    for (const Row& row : SDDataManager::ReadFromCSV("forgeMaterial")) {
        if (row.integer("level") != level || row.integer("type") != static_cast<int>(type)) continue;
        Recipe recipe;
        const auto entries = splitSpecial(row["materials"]);
        // Entries past the fourth are dropped, and missing ones keep a requirement of 0, which the
        // other methods skip.
        for (std::size_t i = 0; i < std::min(entries.size(), recipe.ingredients.size()); ++i) {
            recipe.ingredients[i] = {SDDataManager::getInteger(entries[i].name),
                                     SDDataManager::getInteger(entries[i].value)};
        }
        return recipe;
    }
    return std::nullopt;
}

int Recipe::timesAffordable(int batch) const {
    int times = plentyOfForges;
    for (const auto& [materialId, required] : ingredients) {
        // The scarcest ingredient decides, and the division rounds down: 65 pieces at 3 per forge
        // in batches of 10 give 65 / 30 = 2. `batch` must not be 0.
        if (required > 0) times = std::min(times, SDDataManager::getMaterialNum(materialId) / (required * batch));
    }
    return times;
}

void Recipe::consume(int batch) const {
    for (const auto& [materialId, required] : ingredients) {
        if (required > 0) SDDataManager::consumeMaterial(materialId, required * batch);
    }
}

std::optional<ForgeType> firstForgeableType() {
    for (const ForgeType type : {ForgeType::Armor, ForgeType::Handheld, ForgeType::Stone, ForgeType::Potion}) {
        const auto recipe = Recipe::find(type, SDDataManager::getForgeLevel());
        if (recipe && recipe->timesAffordable(1) > 0) return type;
    }
    return std::nullopt;
}

int essencePerForge(int recipeLevel) {
    return recipeLevel >= 7 ? 3 : recipeLevel == 6 ? 2 : 1;
}

Row forgeOne(ForgeType type, int level) {
    // The rarity is rolled first, then all rows of that rarity are equally likely. Potions ignore
    // the 0, because `drawBag` never asks for their weight.
    const int rolled = isEquipment(type) ? SDDataManager::getForgeEquipRarityByProb() : 0;
    return forgeFrom(drawBag(type, level, [rolled](int rarity) { return rarity == rolled ? 1 : 0; }), type, level, 1)
        .front();
}

std::vector<Row> forgeTen(ForgeType type, int level) {
    // Weights apply to each row, not to a rarity as a whole: with one row of each rarity the bag
    // holds 11 entries, 5 of them of rarity 1. Rarities outside 1 to 5 are left out.
    const auto weightOf = [](int rarity) { return rarity >= 1 && rarity <= 5 ? tenForgeWeights[rarity - 1] : 0; };
    return forgeFrom(drawBag(type, level, weightOf), type, level, 10);
}

}  // namespace game
