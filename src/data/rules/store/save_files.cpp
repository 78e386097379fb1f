#include "data/rules/store/save_files.h"

#include <array>
#include <atomic>
#include <memory>

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_format.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"

namespace game::QVRDataManager {
namespace {

constexpr const char* savingFailed = "Error saving modified data, see the following exception for details.";
constexpr const char* loadingFailed = "Error loading modified data, see the following exception for details.";

/// Where earlier builds may have left the save file: each is followed by the package id. Never written.
constexpr std::array olderLocations = {
    "/storage/emulated/0/Android/data/",
    "/Android/data/",
    "/data/data/",
    "/storage/sdcard0/Android/data/",
    "/storage/sdcard1/Android/data/",
    "/mnt/sdcard/Android/data/",
    "/data/user/0/",
    "/data/user/1/",
    "/data/user/11/",
    "/mnt/expand/<uuid>/user/0/",
};

/// Whether the last save reached the disk. Saves and backups that nobody waits for read and write it on the folder's
/// thread, in the order that they were asked for.
const std::shared_ptr<std::atomic<bool>>& canSaveFile() {
    struct LastSave {
        std::shared_ptr<std::atomic<bool>> succeeded = std::make_shared<std::atomic<bool>>(true);
    };
    return world().state<LastSave>().succeeded;
}

/// Runs `step`. A failure is logged under the two headings and gives false.
template <class Step>
bool attempt(const char* failure, const char* heading, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError(failure);
        logError(std::string(heading) + " " + error.what());
        return false;
    }
}

/// A store that did not open holds defaults, which must not replace the player's save.
std::string encodeState() {
    if (!isOpen()) throw std::logic_error("the store is not open");
    return encodeSave(ModifiedData());
}

/// Written on the folder's thread, after the saves asked for before it, and only if the last of them succeeded.
void writeBackup(const char* name) {
    if (!*canSaveFile()) return;
    std::string bytes;
    if (!attempt(savingFailed, "DovrelQVR save2 error:", [&] { bytes = encodeState(); })) return;
    device().files.later([name, bytes = std::move(bytes), lastSaved = canSaveFile()](const platform::Files& folder) {
        if (!*lastSaved) return;
        attempt(savingFailed, "DovrelQVR save2 error:", [&] {
            folder.write(name, bytes);
            logDebug("DovrelQVR save2 success");
        });
    });
}

bool loadFile(std::string_view name, const char* success) {
    if (!device().files.exists(name)) return false;
    ModifiedData() = decodeSave(device().files.read(name));
    logDebug(success);
    return true;
}

void startEmpty() {
    ModifiedData().clear();
    logDebug("DovrelQVR LoadModData fail");
}

bool loadPreferenceText() {
    const std::string text = device().preferences.getString(preferenceKey);
    // The text holds the keys to the cloud account: only its length may be logged.
    logDebug("DovrelQVR Load :" + std::to_string(text.size()));
    return !text.empty() && attempt(loadingFailed, "DovrelQVR LoadModData Exception", [&] {
        ModifiedData() = decodeSave(HexStringToBytes(text));
        logDebug("DovrelQVR LoadModData from PlayerPrefs success");
    });
}

void loadSaveFile() {
    logDebug("DovrelQVR LoadModData path:" + device().files.path(saveFileName));
    if (loadFile(saveFileName, "DovrelQVR LoadModData success")) return;
    for (const char* location : olderLocations) {
        const std::string path = location + device().settings.packageId + "/files/" + saveFileName;
        if (loadFile(path, "DovrelQVR LoadModData from another path success")) return;
    }
    startEmpty();
}

}  // namespace

void LoadModData() {
    device().files.settle();
    if (loadPreferenceText()) return;
    if (attempt(loadingFailed, "DovrelQVR LoadModData Exception", loadSaveFile) && !ModifiedData().empty()) return;

    logDebug("DovrelQVR Load Backup data");
    attempt(loadingFailed, "DovrelQVR Load Backup data Exception", [] {
        if (!loadFile(backupFileName, "DovrelQVR Load Backup data success")) startEmpty();
    });
}

void Save() {
    *canSaveFile() = attempt(savingFailed, "DovrelQVR save1 error:", [] {
        const std::string bytes = encodeState();
        device().files.write(saveFileName, bytes);
        device().preferences.setString(preferenceKey, bytesToHexString(bytes));
        device().preferences.flush();
        logDebug("DovrelQVR PlayerPrefs success");
        logDebug("DovrelQVR save1 success");
    });
}

void SaveInBackground() {
    std::string bytes;
    if (!attempt(savingFailed, "DovrelQVR save1 error:", [&] { bytes = encodeState(); })) {
        *canSaveFile() = false;
        return;
    }
    // The mirror is up to date at once, and reaches the disk only after the save file, as in `Save`.
    device().preferences.setString(preferenceKey, bytesToHexString(bytes));
    auto write = [bytes = std::move(bytes), mirror = device().preferences.takeChanges(),
                  succeeded = canSaveFile()](const platform::Files& folder) {
        *succeeded = attempt(savingFailed, "DovrelQVR save1 error:", [&] {
            folder.write(saveFileName, bytes);
            mirror(folder);
            logDebug("DovrelQVR PlayerPrefs success");
            logDebug("DovrelQVR save1 success");
        });
    };
    device().files.later(std::move(write), "save");
}

void SaveBackup() {
    writeBackup(backupFileName);
}

void SaveDownloadingBackup() {
    writeBackup(downloadBackupFileName);
}

void ClearSaved() {
    device().analytics->event("QVRClearSaved");
    attempt(savingFailed, "DovrelQVR clear error:", [] {
        device().files.remove(saveFileName);
        device().files.remove(backupFileName);
    });
    ModifiedData().clear();
}

std::string GetSavedData() {
    std::string text;
    attempt(savingFailed, "DovrelQVR upload error:", [&] { text = bytesToHexString(encodeState()); });
    return text;
}

bool SaveByLeanCloudDData(std::string_view s) {
    std::string bytes;
    QVRItems items;
    const auto decode = [&] {
        bytes = cloudTextToBytes(s);
        items = decodeSave(bytes);
    };
    const auto replace = [&] {
        device().files.write(saveFileName, bytes);
        ModifiedData() = std::move(items);
    };
    return attempt(loadingFailed, "DovrelQVR download error:", decode) &&
           attempt(savingFailed, "DovrelQVR download error:", replace);
}

}  // namespace game::QVRDataManager
