#pragma once

#include <array>
#include <optional>
#include <vector>

#include "forge/rules/items.h"

namespace game {

inline constexpr int topPotionRecipeLevel = 5;

/// The materials of one forge. The fourth ingredient may be empty.
struct Recipe {
    struct Ingredient {
        int materialId = 0;
        int required = 0;
    };

    std::array<Ingredient, 4> ingredients;

    static std::optional<Recipe> find(ForgeType type, int level);

    /// How many times the materials in the bag allow `batch` forges.
    int timesAffordable(int batch) const;
    void consume(int batch) const;
};

/// The first type whose recipe at the forge's own level can be paid for.
std::optional<ForgeType> firstForgeableType();
int essencePerForge(int recipeLevel);

// These draw, put the items in the bag and count them for quests and achievements. The materials are the caller's.
Row forgeOne(ForgeType type, int level);
std::vector<Row> forgeTen(ForgeType type, int level);

}  // namespace game
