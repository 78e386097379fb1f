/*
 * Opens the save, keeps the views of the top records and gives the rest of the game access to
 * them. Waking initialises the store and sets the records up; starting sets them up again and
 * begins loading the tables in a routine. The free functions go through the singleton and hand out
 * references to its views.
 */
#include "data/rules/data_gateway.h"

#include "data/rules/store/record_store.h"
#include "frame/rules/device.h"

namespace game {
namespace {

template <class T>
void openInPlace(Record<T>& view, std::string_view key) {
    // An existing view is pointed at its record again instead of being replaced, which keeps
    // references from player() and settings() valid.
    if (view) {
        view->open(key);
    } else {
        view = openRecord<T>(key);
    }
}

}  // namespace

void DataGateway::awake() {
    PersistentSingleton::awake();
    // A duplicate gateway stops here, so it does not initialise the store a second time.
    if (!isInstance()) return;
    QVRDataManager::Init();
    SDDataManager::SetupDatas();
}

void DataGateway::start() {
    if (!isInstance()) return;
    SDDataManager::SetupDatas();
    startRoutine(IELoadFileAsynchronously());
}

void DataGateway::openViews() {
    openInPlace(playerData, QVRItemKeys::Player_playerData);
    openInPlace(settingData, QVRItemKeys::Setting_settings);
    openInPlace(woodTeam, QVRItemKeys::WoodTeam_woodTeam);
    openInPlace(stoneTeam, QVRItemKeys::StoneTeam_stoneTeam);
    openInPlace(copperTeam, QVRItemKeys::CopperTeam_copperTeam);
}

QVRPlayerData& player() {
    return *DataGateway::Instance().playerData;
}

QVRSettingData& settings() {
    return *DataGateway::Instance().settingData;
}

namespace SDDataManager {

QVRWoodTeamData& woodTeam() {
    return *DataGateway::Instance().woodTeam;
}

QVRStoneTeamData& stoneTeam() {
    return *DataGateway::Instance().stoneTeam;
}

QVRCopperTeamData& copperTeam() {
    return *DataGateway::Instance().copperTeam;
}

void ResetDatas() {
    device().preferences.deleteAll();
    // Clears the store but does not reopen the views; SetupDatas has to follow.
    QVRDataManager::ClearSaved();
}

Number GetCoin() {
    return player().n_coin.number();
}

void SetCoin(const Number& val) {
    player().n_coin = val;
}

void addUnlockedChapter() {
    ++player().unlockedChapter;
}

}  // namespace SDDataManager
}  // namespace game
