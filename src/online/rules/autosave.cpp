/*
 * Keeps the player's records on disk, by timers while the game runs and at once when the player
 * leaves, and counts the time played. Each save first checks that the records are open, as these
 * callbacks can come earlier than that.
 */
#include "online/rules/autosave.h"

#include <sstream>

#include "data/rules/data_gateway.h"
#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"
#include "online/rules/time_manager.h"

namespace game {
namespace {

bool recordsAreOpen() {
    const DataGateway* gateway = DataGateway::existing();
    return gateway && gateway->playerData;
}

/// Counts real time down. The overshoot is dropped, so one long frame is due only once.
bool isDue(float& remaining, float interval) {
    // With 0.5 left, a frame of 2 seconds is due and sets the full interval again, not the
    // interval less 1.5.
    remaining -= world().time().realDelta;
    if (remaining > 0) return false;
    remaining = interval;
    return true;
}

}  // namespace

void saveIfOpen() {
    if (recordsAreOpen()) QVRDataManager::Save();
}

void HLSaveDataPerMin::update() {
    // Both timers stand still until the records are open.
    if (!recordsAreOpen()) return;
    if (isDue(t, saveInterval)) QVRDataManager::SaveInBackground();
    if (isDue(backupt, backupInterval)) QVRDataManager::SaveBackup();
}

void HLSaveDataPerMin::onApplicationFocus(bool focused) {
    if (!focused) return saveIfOpen();
    if (!recordsAreOpen()) return;
    HLTimeManager& time = HLTimeManager::Instance();
    // Cleared before the check, so the time counts as unconfirmed until it has been checked again.
    time.flag = false;
    time.checkRealNetTime(false);
}

void HLSaveDataPerMin::onApplicationPause(bool paused) {
    if (paused) saveIfOpen();
}

void HLSaveDataPerMin::onApplicationQuit() {
    // A phone pauses an application before it ends it; a window is simply closed.
    saveIfOpen();
}

void CalculateOnlineTime::update() {
    // A frame longer than a second still adds one.
    if (isDue(t, 1)) SDDataManager::ChangePlayerOnlineTime(1);
}

std::string Files::ReadDataFile(const std::string& name) {
    const std::string fileName = name + ".txt";
    // A file in the data folder takes precedence over the resource of the same name, which is
    // returned unchanged.
    if (!device().files.exists(fileName)) {
        if (auto resource = world().assets().read(name)) return *std::move(resource);
        throw std::runtime_error("Couldn't load " + name + " file.");
    }
    std::istringstream lines(device().files.read(fileName));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        // Files with Windows line ends read the same: "a\r\nb" becomes "a\nb\n".
        if (line.ends_with('\r')) line.pop_back();
        text += line + '\n';
    }
    return text;
}

}  // namespace game
