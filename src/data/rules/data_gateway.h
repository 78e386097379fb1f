#pragma once

#include <map>
#include <string>

#include "data/rules/data_manager.h"
#include "frame/rules/singleton.h"

namespace game {

/// What the `SDDataManager` operations work on: the views of the five top records and the table cache.
class DataGateway : public PersistentSingleton<DataGateway> {
public:
    /// Reads the five views from the store again. They stay the same objects, so references to them stay valid.
    void openViews();

    Record<QVRPlayerData> playerData;
    Record<QVRSettingData> settingData;
    Record<QVRWoodTeamData> woodTeam;
    Record<QVRStoneTeamData> stoneTeam;
    Record<QVRCopperTeamData> copperTeam;
    std::map<std::string, Table, std::less<>> tables;

    void awake() override;
    void start() override;

private:
    /// Reads one table every tenth of a second, so that no frame has to parse them all.
    Routine IELoadFileAsynchronously();
};

}  // namespace game
