/*
 * Reads and raises the building levels, and derives the castle level from one running experience
 * total. An upgrade feeds that total, and the castle getters walk the `decoration` table afresh on
 * each call, so no separate castle level has to be kept in step.
 */
#include "home/rules/buildings.h"

#include <array>

#include "data/rules/data_manager.h"

namespace game::SDDataManager {
namespace {

IntField& levelOf(SDConstants::BuildingType building) {
    QVRDecorationData& d = *player().decorations;
    // The order must match the values of `BuildingType`, which index this array; `at` throws on a
    // value past the end.
    const std::array<IntField*, buildingCount> levels = {
        &d.WallLv,  &d.GardenLv, &d.CongressHallLv, &d.KnightResidenceLv, &d.KnightRestaurantLv,
        &d.AltarLv, &d.StableLv, &d.UtilityRoomLv,  &d.MageHallLv,        &d.TheaterLv};
    return *levels.at(static_cast<std::size_t>(building));
}

struct CastleProgress {
    int level = maxCastleLevel;
    int gained = 0;
    int span = 0;
};

CastleProgress castleProgress() {
    const int experience = player().decorations->MainCastleExp;
    int levelStart = 0;
    for (const Row& row : ReadFromCSV("decoration")) {
        const int levelEnd = row.integer("allExp");
        // `allExp` is the total at which a level ends, so the rows must ascend. If the first two
        // end at 10 and 30, a total of 10 is already in the second with 0 gained, and 15 has
        // gained 5.
        if (levelEnd > experience) return {row.integer("castleLv"), experience - levelStart, row.integer("reqExp")};
        levelStart = levelEnd;
    }
    return {};
}

}  // namespace

int getDecoLv(SDConstants::BuildingType building) {
    return levelOf(building);
}

void upgradeDecoLv(SDConstants::BuildingType building) {
    addMainCastleExp(++levelOf(building));
}

void addMainCastleExp(int val) {
    player().decorations->MainCastleExp += val;
}

int getMainCastleLevel() {
    return castleProgress().level;
}

int getMainCastleNextLevelCurrExp() {
    return castleProgress().gained;
}

int getMainCastleNextLevelReqExp() {
    return castleProgress().span;
}

}  // namespace game::SDDataManager
