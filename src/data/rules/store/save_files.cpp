#include "data/rules/store/save_files.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <stdexcept>

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_format.h"
#include "data/rules/store/save_news.h"
#include "data/rules/store/unreadable_saves.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"
#include "platform/preferences.h"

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

/// Runs `step`. A failure is logged under the two headings, handed to `failed` and gives false.
template <class Step, class Failed = void (*)(const std::exception&)>
bool attempt(const char* failure, const char* heading, Step step, Failed failed = [](const std::exception&) {}) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError(failure);
        logError(std::string(heading) + " " + error.what());
        failed(error);
        return false;
    }
}

// The preferences must take a save's mirror, three characters a byte, besides the settings.
static_assert(3 * maxSaveSize + (1 << 20) < platform::Preferences::maxFileSize);

/// The order of the saves: each save of the file and its mirror is numbered one above every save read or written
/// before, as its root's version counter, so that a start can tell which of the two is newer when they differ. A mirror
/// that did not fit on the disk leaves the file ahead of it.
int& lastGeneration() {
    struct Generations {
        int last = 0;
    };
    return world().state<Generations>().last;
}

void heardOf(int generation) {
    lastGeneration() = std::max(lastGeneration(), generation);
}

int nextGeneration() {
    // Only a doctored save comes near the end: the saves after it tie with it, and a tie goes to the mirror.
    if (lastGeneration() < std::numeric_limits<int>::max()) ++lastGeneration();
    return lastGeneration();
}

/// A save, whose outcome decides whether the backups after it are written, and whose failure the player hears of. Those
/// that nobody waits for report it on the folder's thread, in the order that they were asked for. `step` is told where
/// to note that the save file is on the disk: a failure after that is logged as any other, but the progress is kept.
template <class Step>
void attemptSave(SaveOutcome& outcome, Step step) {
    bool fileWritten = false;
    const auto failed = [&](const std::exception& error) {
        fileWritten ? outcome.keptInTheFileAlone() : outcome.failed(error);
    };
    if (attempt(savingFailed, "DovrelQVR save1 error:", [&] { step(fileWritten); }, failed)) outcome.succeeded();
}

/// A save file that the start could not keep aside is not written over: the save fails as one whose file cannot be
/// written does, for the same reason.
void refuseOverAnUnkeptFile(const Unkept& unkept) {
    if (unkept.saveFile) throw *unkept.error;
}

/// The text that a save leaves in the mirror's preference entry: its own, unless the entry holds a mirror that could
/// not be kept aside yet.
std::string mirrorOf(const std::string& bytes, const Unkept& unkept) {
    return unkept.mirror ? *unkept.mirror : bytesToHexString(bytes);
}

/// While the preferences hold what could not be kept aside, a save reaches the save file alone.
void refuseAHeldMirror(const Unkept& unkept) {
    if (unkept.mirror || unkept.preferencesFile) {
        throw std::runtime_error(std::string("the preferences hold a save that could not be kept aside yet: ") +
                                 unkept.error->what());
    }
}

/// A store that did not open holds defaults, which must not replace the player's save.
const QVRItems& openState() {
    if (!isOpen()) throw std::logic_error("the store is not open");
    return ModifiedData();
}

void take(DecodedSave save) {
    ModifiedData() = std::move(save.items);
    heardOf(save.generation);
}

/// Written on the folder's thread, after the saves asked for before it, and only if the last of them succeeded.
void writeBackup(const char* name) {
    if (!saveOutcome()->canSaveFile()) return;
    std::string bytes;
    const auto encode = [&] { bytes = encodeSave(openState(), lastGeneration()); };
    if (!attempt(savingFailed, "DovrelQVR save2 error:", encode)) return;
    device().files.later([name, bytes = std::move(bytes), lastSaved = saveOutcome()](const platform::Files& folder) {
        if (!lastSaved->canSaveFile()) return;
        attempt(savingFailed, "DovrelQVR save2 error:", [&] {
            folder.write(name, bytes);
            logDebug("DovrelQVR save2 success");
        });
    });
}

DecodedSave readSave(std::string_view name) {
    return decodeSaveWithGeneration(device().files.read(name, maxSaveSize));
}

/// A form that is there and cannot be read, whatever the reason, is damage; one that is missing is not.
bool loadFile(std::string_view name, const char* success, UnreadableSaves& unreadable) {
    if (!device().files.exists(name)) return false;
    try {
        take(readSave(name));
    } catch (const std::exception&) {
        unreadable.file(std::string(name));
        throw;
    }
    logDebug(success);
    return true;
}

void startEmpty() {
    ModifiedData().clear();
    logDebug("DovrelQVR LoadModData fail");
}

/// Only a save file that reads whole can be ahead of the mirror. One that cannot be read is passed over, and is
/// damage all the same: the next save would write over it.
bool saveFileIsNewerThan(int mirrorGeneration, UnreadableSaves& unreadable) {
    if (!device().files.exists(saveFileName)) return false;
    try {
        if (readSave(saveFileName).generation <= mirrorGeneration) return false;
        logDebug("DovrelQVR the save file is newer than PlayerPrefs");
        return true;
    } catch (const std::exception& error) {
        logDebug(std::string("DovrelQVR the save file is passed over: ") + error.what());
        unreadable.file(std::string(saveFileName));
        return false;
    }
}

/// A mirror that decodes but is older than the save file is no damage: the file is taken instead.
bool loadPreferenceText(UnreadableSaves& unreadable) {
    // A damaged preferences file held the mirror.
    if (device().preferences.damaged()) unreadable.file(std::string(platform::Preferences::fileName));
    const std::string text = device().preferences.getString(preferenceKey);
    // The text holds the keys to the cloud account: only its length may be logged.
    logDebug("DovrelQVR Load :" + std::to_string(text.size()));
    if (text.empty()) return false;
    DecodedSave mirror;
    const auto decode = [&] { mirror = decodeSaveWithGeneration(HexStringToBytes(text)); };
    const auto failed = [&](const std::exception&) { unreadable.mirror(text); };
    if (!attempt(loadingFailed, "DovrelQVR LoadModData Exception", decode, failed)) return false;
    if (saveFileIsNewerThan(mirror.generation, unreadable)) return false;
    take(std::move(mirror));
    logDebug("DovrelQVR LoadModData from PlayerPrefs success");
    return true;
}

void loadSaveFile(UnreadableSaves& unreadable) {
    logDebug("DovrelQVR LoadModData path:" + device().files.path(saveFileName));
    if (loadFile(saveFileName, "DovrelQVR LoadModData success", unreadable)) return;
    for (const char* location : olderLocations) {
        const std::string path = location + device().settings.packageId + "/files/" + saveFileName;
        if (loadFile(path, "DovrelQVR LoadModData from another path success", unreadable)) return;
    }
    startEmpty();
}

void loadFirstForm(UnreadableSaves& unreadable) {
    if (loadPreferenceText(unreadable)) return;
    const auto loadFiles = [&] { loadSaveFile(unreadable); };
    if (attempt(loadingFailed, "DovrelQVR LoadModData Exception", loadFiles) && !ModifiedData().empty()) return;

    logDebug("DovrelQVR Load Backup data");
    attempt(loadingFailed, "DovrelQVR Load Backup data Exception", [&] {
        if (!loadFile(backupFileName, "DovrelQVR Load Backup data success", unreadable)) startEmpty();
    });
}

}  // namespace

void LoadModData() {
    device().files.settle();
    forgetWhatIsOwed();
    UnreadableSaves unreadable;
    loadFirstForm(unreadable);
    if (!unreadable.any()) return;
    // The game must not write over what could not be read. Only when a new game begins is the player told.
    if (ModifiedData().empty()) {
        unreadable.keepAside();
    } else {
        unreadable.keepAsideQuietly();
    }
}

void Save() {
    attemptSave(*saveOutcome(), [](bool& fileWritten) {
        const std::string bytes = encodeSave(openState(), nextGeneration());
        const Unkept unkept = keepAsideWhatIsOwed();
        refuseOverAnUnkeptFile(unkept);
        device().files.write(saveFileName, bytes);
        fileWritten = true;
        if (!unkept.preferencesFile) {
            device().preferences.setString(preferenceKey, mirrorOf(bytes, unkept));
            device().preferences.flush();
        }
        refuseAHeldMirror(unkept);
        logDebug("DovrelQVR PlayerPrefs success");
        logDebug("DovrelQVR save1 success");
    });
}

void SaveInBackground() {
    std::string bytes;
    const auto encode = [&] { bytes = encodeSave(openState(), nextGeneration()); };
    const auto failed = [](const std::exception& error) { saveOutcome()->failed(error); };
    if (!attempt(savingFailed, "DovrelQVR save1 error:", encode, failed)) return;
    // Here, and not on the folder's thread, since keeping a mirror aside takes it out of the preferences.
    Unkept unkept = keepAsideWhatIsOwed();
    // The mirror is up to date at once, and reaches the disk only after the save file, as in `Save`.
    std::function<void(const platform::Files&)> mirror = [](const platform::Files&) {};
    if (!unkept.preferencesFile) {
        device().preferences.setString(preferenceKey, mirrorOf(bytes, unkept));
        mirror = device().preferences.takeChanges();
    }
    auto write = [bytes = std::move(bytes), mirror = std::move(mirror), unkept = std::move(unkept),
                  outcome = saveOutcome()](const platform::Files& folder) {
        attemptSave(*outcome, [&](bool& fileWritten) {
            refuseOverAnUnkeptFile(unkept);
            folder.write(saveFileName, bytes);
            fileWritten = true;
            mirror(folder);
            refuseAHeldMirror(unkept);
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
        const Unkept unkept = keepAsideWhatIsOwed();
        if (!unkept.saveFile) device().files.remove(saveFileName);
        if (!unkept.backupFile) device().files.remove(backupFileName);
    });
    ModifiedData().clear();
}

void FlushPreferences() {
    const Unkept unkept = keepAsideWhatIsOwed();
    if (unkept.preferencesFile) throw *unkept.error;
    // A wipe takes every entry out of the preferences, the mirror that is owed too.
    if (unkept.mirror) device().preferences.setString(preferenceKey, *unkept.mirror);
    device().preferences.flush();
}

std::string GetSavedData() {
    std::string text;
    attempt(savingFailed, "DovrelQVR upload error:", [&] { text = bytesToHexString(encodeSave(openState())); });
    return text;
}

bool SaveByLeanCloudDData(std::string_view s) {
    std::string bytes;
    DecodedSave save;
    const auto decode = [&] {
        bytes = cloudTextToBytes(s);
        save = decodeSaveWithGeneration(bytes);
    };
    // The next save must be numbered above the file that this leaves.
    const auto replace = [&] {
        refuseOverAnUnkeptFile(keepAsideWhatIsOwed());
        device().files.write(saveFileName, bytes);
        take(std::move(save));
    };
    return attempt(loadingFailed, "DovrelQVR download error:", decode) &&
           attempt(savingFailed, "DovrelQVR download error:", replace);
}

}  // namespace game::QVRDataManager
