#pragma once

#include "data/rules/constants.h"

// The ten buildings, and the castle level that grows with them.
namespace game::SDDataManager {

inline constexpr int buildingCount = 10;
inline constexpr int maxCastleLevel = 30;

/// 0 while the building does not stand.
int getDecoLv(SDConstants::BuildingType building);
/// Raises the level by one and gives the castle the new level as experience. Price and caps are the caller's to check.
void upgradeDecoLv(SDConstants::BuildingType building);

void addMainCastleExp(int val);
int getMainCastleLevel();
/// The experience gained within the present castle level, and that level's whole span. Both are 0 at the top level.
int getMainCastleNextLevelCurrExp();
int getMainCastleNextLevelReqExp();

// clang-format off
inline int getDecoWallLv() { return getDecoLv(SDConstants::BuildingType::Wall); }
inline int getDecoGardenLv() { return getDecoLv(SDConstants::BuildingType::Garden); }
inline int getDecoCongressHallLv() { return getDecoLv(SDConstants::BuildingType::CongressHall); }
inline int getDecoKnightResidenceLv() { return getDecoLv(SDConstants::BuildingType::KnightResidence); }
inline int getDecoKnightRestaurantLv() { return getDecoLv(SDConstants::BuildingType::KnightRestaurant); }
inline int getDecoAltarLv() { return getDecoLv(SDConstants::BuildingType::Altar); }
inline int getDecoStableLv() { return getDecoLv(SDConstants::BuildingType::Stable); }
inline int getDecoUtilityRoomLv() { return getDecoLv(SDConstants::BuildingType::UtilityRoom); }
inline int getDecoMageHallLv() { return getDecoLv(SDConstants::BuildingType::MageHall); }
inline int getDecoTheaterLv() { return getDecoLv(SDConstants::BuildingType::Theater); }

inline void upgradeDecoWallLv() { upgradeDecoLv(SDConstants::BuildingType::Wall); }
inline void upgradeDecoGardenLv() { upgradeDecoLv(SDConstants::BuildingType::Garden); }
inline void upgradeDecoCongressHallLv() { upgradeDecoLv(SDConstants::BuildingType::CongressHall); }
inline void upgradeDecoKnightResidenceLv() { upgradeDecoLv(SDConstants::BuildingType::KnightResidence); }
inline void upgradeDecoKnightRestaurantLv() { upgradeDecoLv(SDConstants::BuildingType::KnightRestaurant); }
inline void upgradeDecoAltarLv() { upgradeDecoLv(SDConstants::BuildingType::Altar); }
inline void upgradeDecoStableLv() { upgradeDecoLv(SDConstants::BuildingType::Stable); }
inline void upgradeDecoUtilityRoomLv() { upgradeDecoLv(SDConstants::BuildingType::UtilityRoom); }
inline void upgradeDecoMageHallLv() { upgradeDecoLv(SDConstants::BuildingType::MageHall); }
inline void upgradeDecoTheaterLv() { upgradeDecoLv(SDConstants::BuildingType::Theater); }
// clang-format on

}  // namespace game::SDDataManager
