/*
 * Works out the forge's level and progress from the player's total forge experience each time they
 * are asked for, so adding experience leaves no level to update, and keeps the essence balance.
 */
#include "forge/rules/forge_level.h"

#include "data/rules/data_manager.h"

namespace game::SDDataManager {
namespace {

struct ForgeProgress {
    int level = topForgeLevel;
    int earned = 0;
    int span = 0;
};

ForgeProgress forgeProgress() {
    const int exp = player().forge->forgeExp;
    int levelStart = 0;
    for (const Row& row : ReadFromCSV("forgeLvUp")) {
        // Rows must ascend by `allExp`, the total at which a row's level ends: with totals of 100
        // and 250, 120 experience falls in the second row with 20 earned.
        if (exp < row.integer("allExp")) return {row.integer("lv"), exp - levelStart, row.integer("reqExp")};
        levelStart = row.integer("allExp");
    }
    return {};
}

}  // namespace

int getForgeLevel() {
    return forgeProgress().level;
}

void addForgeExp(int addExp) {
    player().forge->forgeExp += addExp;
}

int getCurrentForgeLvExp() {
    return forgeProgress().earned;
}

int getNextForgeLvExp() {
    return forgeProgress().span;
}

int getNextForgeLvLackExp() {
    return getNextForgeLvExp() - getCurrentForgeLvExp();
}

Number getEssenceNum() {
    return player().n_essence.number();
}

void addEssenceNum(const Number& val) {
    player().n_essence = getEssenceNum() + val;
}

void subEssenceNum(const Number& val) {
    player().n_essence = getEssenceNum() - val;
}

}  // namespace game::SDDataManager
