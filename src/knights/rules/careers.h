#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/rules/constants.h"

namespace game {
class Row;
}

// Which careers can be hired, and up to which rarity. A career's index is its `SDConstants::CareerType`.
namespace game::SDDataManager {

inline constexpr int careerCount = static_cast<int>(SDConstants::CareerType::NONE);

/// Raises each career's hire level to the best row of the "CareerUnlock" table that the buildings meet.
void checkCareerUnlocked();
/// The first row of that table for the career and the hire level; absent when there is none.
Row findCareerUnlock(int careerIndex, int hireLevel);
/// What a row of that table asks of each building, in `BuildingType` order; 0 asks nothing.
std::array<int, 10> requiredBuildingLevels(const Row& careerUnlock);
/// Whether every building, in `BuildingType` order, has at least its required level.
bool checkCareerUnlockLv(const std::array<int, 10>& requiredLevels);
/// Puts every hire level back to 0.
void lockAllCareers();

/// The careers whose hire level is not 0, in ascending order.
std::vector<int> getUnlockedCareers();
/// The hire level; 0 for an index that is no career.
int getMaxCareerLv(int careerIndex);
void setMaxCareerLv(SDConstants::CareerType career, int lv);
/// The translated name; empty for an index that is no career.
std::string getCareerStr(int careerIndex);

/// The names of the skills that a knight of that many stars knows; none for an index that is no career.
std::vector<std::string> getCareerSkills(int careerIndex, int stars);

/// The weight of rarity `level` while `maxUnlockLv` is the highest unlocked. The weights do not add up to 1.
float getKnightHireProb(int level, int maxUnlockLv);

// clang-format off
inline int getUnlockedSoldierLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Soldier)); }
inline int getUnlockedMageLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Mage)); }
inline int getUnlockedPriestLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Priest)); }
inline int getUnlockedArcherLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Archer)); }
inline int getUnlockedPaladinLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Paladin)); }
inline int getUnlockedThiefLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Thief)); }
inline int getUnlockedTrampLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Tramp)); }
inline int getUnlockedElfLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Elf)); }
inline int getUnlockedAngelLv() { return getMaxCareerLv(static_cast<int>(SDConstants::CareerType::Angel)); }

inline void setUnlockedSoldierLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Soldier, lv); }
inline void setUnlockedMageLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Mage, lv); }
inline void setUnlockedPriestLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Priest, lv); }
inline void setUnlockedArcherLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Archer, lv); }
inline void setUnlockedPaladinLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Paladin, lv); }
inline void setUnlockedThiefLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Thief, lv); }
inline void setUnlockedTrampLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Tramp, lv); }
inline void setUnlockedElfLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Elf, lv); }
inline void setUnlockedAngelLv(int lv) { setMaxCareerLv(SDConstants::CareerType::Angel, lv); }
// clang-format on

}  // namespace game::SDDataManager
