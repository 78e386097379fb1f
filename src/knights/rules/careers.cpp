/*
 * Keeps the hire level of each career in the player's league record and answers what follows from
 * it. checkCareerUnlocked compares the rows of "CareerUnlock" with the buildings and raises the
 * levels; the getters read them back, with 0 meaning that the career is locked. The CareerType
 * value serves as index throughout, into the career table as well as the skill names.
 */
#include "knights/rules/careers.h"

#include <algorithm>

#include "data/rules/data_manager.h"
#include "frame/rules/localization.h"
#include "home/rules/buildings.h"
#include "skills/rules/skill_catalogue.h"

namespace game::SDDataManager {
namespace {

// Ties a career to its cell text in "CareerUnlock", its translation key and its field in the
// league record.
struct Career {
    std::string_view tableName;
    std::string_view textKey;
    IntField QVRLeagueData::* level;

    // Refers to the player's live record, so assigning to the result changes the player's data
    // even though the Career itself is constant. The league must exist.
    [[nodiscard]] IntField& hireLevel() const { return (*player().league).*level; }
};

// Must stay in CareerType order. The first text has to equal the table's cell exactly, or the
// career's rows are skipped; the keys "Theft" and "Vagrant" differ from the enum names and must
// not be aligned with them.
constexpr std::array<Career, careerCount> careers = {{
    {"战士", "Soldier", &QVRLeagueData::unlockLvSoldier},
    {"法师", "Mage", &QVRLeagueData::unlockLvMage},
    {"牧师", "Priest", &QVRLeagueData::unlockLvPriest},
    {"弓箭手", "Archer", &QVRLeagueData::unlockLvArcher},
    {"圣骑士", "Paladin", &QVRLeagueData::unlockLvPaladin},
    {"盗贼", "Theft", &QVRLeagueData::unlockLvThief},
    {"流浪汉", "Vagrant", &QVRLeagueData::unlockLvTramp},
    {"精灵", "Elf", &QVRLeagueData::unlockLvElf},
    {"天使", "Angel", &QVRLeagueData::unlockLvAngel},
}};

// The columns of "CareerUnlock": career, hire level, and the ten buildings.
constexpr std::string_view careerColumn = "职业";
constexpr std::string_view levelColumn = "等级";
// In BuildingType order, because checkCareerUnlockLv turns the position back into a BuildingType.
constexpr std::array<std::string_view, buildingCount> buildingColumns = {
    "城墙", "花园", "议会大厅", "骑士住所", "骑士餐厅", "祭坛", "马厩", "杂物室", "魔法师大厅", "剧院"};

bool isCareer(int index) {
    return index >= 0 && index < careerCount;
}

}  // namespace

// Rows for unknown careers are passed over. Taking the maximum makes the row order irrelevant and
// keeps a level already reached: if the rows for 2 and 3 are both met, the result is 3 either way.
void checkCareerUnlocked() {
    for (const Row& row : ReadFromCSV("CareerUnlock")) {
        const auto* career = std::ranges::find(careers, row[careerColumn], &Career::tableName);
        if (career == careers.end() || !checkCareerUnlockLv(requiredBuildingLevels(row))) continue;
        career->hireLevel() = std::max<int>(career->hireLevel(), row.integer(levelColumn));
    }
}

// Throws for an index that is no career, unlike getMaxCareerLv, which returns 0.
Row findCareerUnlock(int careerIndex, int hireLevel) {
    for (const Row& row : ReadFromCSV("CareerUnlock")) {
        if (row[careerColumn] == careers.at(careerIndex).tableName && row.integer(levelColumn) == hireLevel) return row;
    }
    return {};
}

std::array<int, 10> requiredBuildingLevels(const Row& careerUnlock) {
    std::array<int, buildingCount> required{};
    std::ranges::transform(buildingColumns, required.begin(),
                           [&](auto column) { return careerUnlock.integer(column); });
    return required;
}

bool checkCareerUnlockLv(const std::array<int, 10>& requiredLevels) {
    for (int building = 0; building < buildingCount; ++building) {
        if (getDecoLv(static_cast<SDConstants::BuildingType>(building)) < requiredLevels[building]) return false;
    }
    return true;
}

void lockAllCareers() {
    for (const Career& career : careers) career.hireLevel() = 0;
}

std::vector<int> getUnlockedCareers() {
    std::vector<int> unlocked;
    for (int index = 0; index < careerCount; ++index) {
        if (getMaxCareerLv(index) != 0) unlocked.push_back(index);
    }
    return unlocked;
}

int getMaxCareerLv(int careerIndex) {
    return isCareer(careerIndex) ? careers[careerIndex].hireLevel().get() : 0;
}

// Stores the value as given, so it can also lower a level, which checkCareerUnlocked does not do.
// NONE throws.
void setMaxCareerLv(SDConstants::CareerType career, int lv) {
    careers.at(static_cast<std::size_t>(career)).hireLevel() = lv;
}

std::string getCareerStr(int careerIndex) {
    return isCareer(careerIndex) ? T(careers[careerIndex].textKey) : "";
}

// Skills open in slot order, and the first star threshold not reached ends the list. The names lie
// in one array, skillsPerCareer in a row for each career, so slot 1 of career 2 is entry 2 ×
// skillsPerCareer + 1.
std::vector<std::string> getCareerSkills(int careerIndex, int stars) {
    constexpr std::array starsNeeded = {0, SDConstants::SKILL2_UNLOCK_REQ_STARNUM,
                                        SDConstants::SKILL3_UNLOCK_REQ_STARNUM};
    std::vector<std::string> skills;
    if (careerIndex < 0 || careerIndex >= careerCount) return skills;
    for (int slot = 0; slot < skillsPerCareer && stars >= starsNeeded.at(slot); ++slot) {
        skills.emplace_back(SkillId::names.at(careerIndex * skillsPerCareer + slot));
    }
    return skills;
}

// A higher unlocked rarity shifts weight from 1 and 2 to the rest. With maxUnlockLv 3, rarities 1
// to 3 weigh 0.373, 0.273 and 0.294, and 4 and 5 weigh 0.
float getKnightHireProb(int level, int maxUnlockLv) {
    if (level > maxUnlockLv) return 0;
    const auto m = static_cast<float>(maxUnlockLv);
    switch (level) {
        case 1: return 0.4F - 0.009F * m;
        case 2: return 0.3F - 0.009F * m;
        case 3: return 0.267F + 0.009F * m;
        case 4: return 0.03F + 0.008F * m;
        case 5: return 0.003F + 0.001F * m;
        default: return 0;
    }
}

}  // namespace game::SDDataManager
