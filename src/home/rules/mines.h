#pragma once

#include <array>

#include "data/rules/constants.h"

// The three mines and their stocks.
namespace game::SDDataManager {

using SDConstants::MineType;

inline constexpr std::array mineTypes{MineType::WoodMine, MineType::StoneMine, MineType::CopperMine};

int getMineStock(MineType mine);
/// Negative to spend. An addition that would overflow is dropped whole.
void changeMineStock(MineType mine, int val);
/// 0 while the mine is locked.
int getMineLv(MineType mine);
/// The caller keeps to the highest level.
void upgradeMineLv(MineType mine);

/// The floor to pass before a mine can be opened, and before it works while the player is away.
int getMineFloor(MineType mine);
/// Units a second while the player is away.
int getMineSpeed(MineType mine);

constexpr int getMaxOfflineBonusHours() {
    return 8;
}
/// Since the last credit, up to the limit. 0 when the clock was set back or the stored time cannot be read.
int getOfflineSeconds();
/// Adds what the mines have yielded since the last credit.
void creditOfflineOutput();

// clang-format off
inline int getWoodNum() { return getMineStock(MineType::WoodMine); }
inline int getStoneNum() { return getMineStock(MineType::StoneMine); }
inline int getCopperNum() { return getMineStock(MineType::CopperMine); }
inline void changeWoodNum(int val) { changeMineStock(MineType::WoodMine, val); }
inline void changeStoneNum(int val) { changeMineStock(MineType::StoneMine, val); }
inline void changeCopperNum(int val) { changeMineStock(MineType::CopperMine, val); }
inline int getWoodMineLv() { return getMineLv(MineType::WoodMine); }
inline int getStoneMineLv() { return getMineLv(MineType::StoneMine); }
inline int getCopperMineLv() { return getMineLv(MineType::CopperMine); }
inline void upgradeWoodMineLv() { upgradeMineLv(MineType::WoodMine); }
inline void upgradeStoneMineLv() { upgradeMineLv(MineType::StoneMine); }
inline void upgradeCopperMineLv() { upgradeMineLv(MineType::CopperMine); }
inline int getWoodMineSpeed() { return getMineSpeed(MineType::WoodMine); }
inline int getStoneMineSpeed() { return getMineSpeed(MineType::StoneMine); }
inline int getCopperMineSpeed() { return getMineSpeed(MineType::CopperMine); }
// clang-format on

}  // namespace game::SDDataManager
