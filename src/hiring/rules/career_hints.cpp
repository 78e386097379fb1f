/*
 * Puts together coloured, localized text about hiring. A career's highest hire level steers it: 0
 * puts the career among the new ones with the conditions of level 1, and anything higher among the
 * hireable ones with the conditions of the next level. Those conditions come from the career's
 * unlock row, compared with the present building levels.
 */
#include "hiring/rules/career_hints.h"

#include <array>

#include "data/rules/data_manager.h"
#include "frame/rules/localization.h"
#include "hiring/rules/tinted_text.h"
#include "home/rules/buildings.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"

namespace game::hiring {
namespace {

constexpr int careersPerLine = 3;
// The order must match SDConstants::BuildingType, because getUnlockConditionText uses one index
// for the key, the required level and the building. T looks these keys up, so their spelling has
// to stay as the text table has it.
constexpr std::array<std::string_view, SDDataManager::buildingCount> buildingKeys{
    "Walls", "Garden", "Concil",     "KnightsRooms", "DiningHall",
    "Altar", "Stable", "LumberRoom", "MagicianHall", "Theater"};

/// Chinese sets no spaces between words.
std::string_view wordGap() {
    return isChinese() ? "" : " ";
}

std::string careerName(int career) {
    return getTextColor("blue", SDDataManager::getCareerStr(career));
}

std::string conditionLine(int career, int hireLevel) {
    const Row row = SDDataManager::findCareerUnlock(career, hireLevel);
    return row ? getUnlockConditionText(row) + "\n" : "";
}

std::string orNone(const std::string& text) {
    return text.empty() ? T("NONE") : text;
}

}  // namespace

std::string getUnlockedCareerText() {
    std::string text;
    int listed = 0;
    for (const int career : SDDataManager::getUnlockedCareers()) {
        text += careerName(career) + " ";
        // Breaks after the third name, the sixth and so on. The highest career number gets none,
        // as the return adds the last break and two would leave an empty line.
        if (++listed % careersPerLine == 0 && career != SDDataManager::careerCount - 1) text += "\n";
    }
    return text + "\n";
}

std::string getNewCareerUnlockText() {
    std::string text;
    for (int career = 0; career < SDDataManager::careerCount; ++career) {
        if (SDDataManager::getMaxCareerLv(career) == 0)
            text += cat(careerName(career), ":", wordGap(), conditionLine(career, 1));
    }
    return orNone(text);
}

std::string getLockedCareerText() {
    std::string text;
    for (const int career : SDDataManager::getUnlockedCareers()) {
        const int next = SDDataManager::getMaxCareerLv(career) + 1;
        // A career at the highest hire level has no next one to describe. If that is true of all
        // of them, the text stays empty and orNone supplies the wording.
        if (next > maxPlainStars) continue;
        text += cat(careerName(career), " ", getStarText(next), "—", conditionLine(career, next));
    }
    return orNone(text);
}

std::string getUnlockConditionText(const Row& row) {
    const auto required = SDDataManager::requiredBuildingLevels(row);
    std::string text;
    for (int building = 0; building < SDDataManager::buildingCount; ++building) {
        const int level = required.at(building);
        // Only buildings below their required level are named, so a row whose conditions are all
        // met gives an empty text.
        if (SDDataManager::getDecoLv(static_cast<SDConstants::BuildingType>(building)) >= level) continue;
        text += cat(getTextColor("green", T(buildingKeys.at(building))), wordGap(),
                    getTextColor("red", cat("Lv.", level)), " ");
    }
    return text;
}

std::string getStarText(int lv) {
    constexpr std::array spans{"5-10", "10-15", "15-25", "25-30"};
    if (lv == 1) return "※";
    // The ranges begin with hire level 2, hence the offset: lv 2 reads "5-10" and lv 5 reads
    // "25-30". Raising maxPlainStars needs another range here.
    return lv >= 2 && lv <= maxPlainStars ? cat(T("LV."), spans.at(lv - 2)) : "";
}

}  // namespace game::hiring
