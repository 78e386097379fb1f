#pragma once

#include <string_view>

#include "data/rules/constants.h"
#include "data/rules/records/player_record.h"
#include "data/rules/records/setting_record.h"
#include "data/rules/tables.h"
#include "frame/rules/number.h"

// The gateway to the game's data. `SDDataManager` is an open namespace: each feature adds its own operations in its
// own rules folder. The first use opens the save and sets the records up.
namespace game {

/// The two records that nearly everything reads. The references stay valid for the life of the world.
QVRPlayerData& player();
QVRSettingData& settings();

namespace SDDataManager {

QVRWoodTeamData& woodTeam();
QVRStoneTeamData& stoneTeam();
QVRCopperTeamData& copperTeam();

/// Reads the records from the store again, creates what a new game needs and repairs what an old save lacks.
/// Call it whenever the store was cleared or replaced. Handles to sub-records and listed records go stale.
void SetupDatas();

/// Deletes every preference entry and the save.
void ResetDatas();

Number GetCoin();
/// Sets the gold outright: nothing is counted or announced.
void SetCoin(const Number& val);
void addUnlockedChapter();

}  // namespace SDDataManager
}  // namespace game
