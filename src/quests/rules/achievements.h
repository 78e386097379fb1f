#pragma once

#include <string_view>

#include "data/rules/data_manager.h"

// Achievements and the lifetime counters that they watch. A kind is the name of a field of `QVRAchievementDataData`.
namespace game::SDDataManager {

RecordListField<QVRAchievementData>& getAchievements();
void setAchievementReceived(int id);

QVRAchievementDataData& getAchievementData();
/// Also knows "castleLv" and "passLv", which are read live. 0 for an unknown kind.
int getAchievementDataByType(std::string_view kind);
/// Adds `n`, except that "ownKnightFightForce" keeps the highest value seen and "earnGold" refuses to overflow.
void addAchievementDataByType(std::string_view kind, int n);

/// Whether some achievement is reached and not claimed.
bool isAchievementDue();

}  // namespace game::SDDataManager
