#pragma once

#include <string_view>
#include <vector>

#include "data/rules/data_manager.h"

// What elf stones and crystals buy for good: relics, rides, special tools and statues. Nothing here checks or pays.
namespace game {

enum class RideType { ride1, ride2, ride3 };
enum class ToolType { keepJob, keepForge, keepDeco, keepKnightsLv, keepCoin, upStarKey, addKnightNum };

namespace SDDataManager {

std::vector<Record<QVRRelicData>> getRelicsOwned();
/// The first three only.
std::vector<Record<QVRRelicData>> getRelicsNotOwned();
void setRelicOwned(int id);
void addRelicOwnedLevel(int id);

/// The percentage in a relic's effect text, "kind:value".
int getRelicValue(std::string_view special);
/// Raises the party bonus that the effect text names.
void addRelicBonus(std::string_view special, int percent);

/// Absent for a type that is no ride; the other two then do nothing.
Record<QVRRelicData> getRide(int type);
void setRideOwned(int type);
void addRideLevel(int type);

/// The tool that adds knight places counts as bought after its ninth purchase.
bool isSpecialToolOwned(int type);
void setSpecialToolOwned(int type);

/// 0 is the big statue.
Record<QVRStatueData> getStatueByIndex(int index);
/// The level that the small statues may reach under a big one of this level.
constexpr int getSmallStatueMaxLv(int bigStatueLv) {
    return bigStatueLv * 10;
}
bool chekAllSmallStatueMaxLv(int currLv);

}  // namespace SDDataManager
}  // namespace game
