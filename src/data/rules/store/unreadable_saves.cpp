#include "data/rules/store/unreadable_saves.h"

#include <filesystem>

#include "data/rules/store/save_files.h"
#include "data/rules/store/save_news.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"

namespace game::QVRDataManager {

void UnreadableSaves::file(std::string name) {
    files_.push_back(std::move(name));
}

void UnreadableSaves::mirror(std::string text) {
    mirrors_.push_back(std::move(text));
}

bool UnreadableSaves::any() const {
    return !files_.empty() || !mirrors_.empty();
}

namespace {

/// What the start could not keep aside, and why.
struct Owed {
    UnreadableSaves saves;
    std::optional<platform::FileError> error;
};

Owed& owed() {
    return world().state<Owed>();
}

platform::FileError asFileError(const std::exception& error) {
    const auto* file = dynamic_cast<const platform::FileError*>(&error);
    return file ? *file : platform::FileError(error.what());
}

void logNotKept(const std::exception& error) {
    logError(std::string("DovrelQVR could not keep an unreadable save aside: ") + error.what());
}

/// What is left of `saves` is owed: nothing may write over it until it is kept.
void owe(const UnreadableSaves& saves, const std::exception& error) {
    logNotKept(error);
    owed() = {.saves = saves, .error = asFileError(error)};
}

/// Once its copy is on the disk, the mirror that could not be read leaves the preferences, or every start until the
/// first save would keep it aside and tell of it again. A folder that takes no write leaves it there, kept already.
void forgetMirror() {
    device().preferences.deleteKey(preferenceKey);
    try {
        device().preferences.flush();
    } catch (const platform::FileError& error) {
        logError(std::string("DovrelQVR could not clear an unreadable save from the preferences: ") + error.what());
    }
}

}  // namespace

void UnreadableSaves::keepAside() {
    // Whatever the game leaves unread it will never write: the player can be told that it was kept, even if it could
    // not be moved aside.
    announceUnreadableKept();
    try {
        moveAside();
    } catch (const std::exception& error) {
        // The new game is played and saved on all the same: each save, wipe or download first tries again to keep these
        // forms aside, and writes over none of them meanwhile. Until the folder takes them, the saves fail as the
        // player is told here.
        owe(*this, error);
        saveOutcome()->failed(error);
    }
}

void UnreadableSaves::keepAsideQuietly() {
    try {
        moveAside();
    } catch (const std::exception& error) {
        owe(*this, error);
    }
}

void UnreadableSaves::moveAside() {
    const platform::Files& folder = device().files;
    while (!files_.empty()) {
        const std::string& name = files_.front();
        if (!std::filesystem::path(name).is_absolute() && folder.exists(name)) {
            const std::string kept = keptAsideName(name);
            folder.rename(name, kept);
            logError("DovrelQVR kept an unreadable save aside as " + kept);
        }
        files_.erase(files_.begin());
    }
    const bool anyMirror = !mirrors_.empty();
    while (!mirrors_.empty()) {
        const std::string kept = keptAsideName(preferenceKey);
        folder.write(kept, mirrors_.front());
        logError("DovrelQVR kept an unreadable save aside as " + kept);
        mirrors_.erase(mirrors_.begin());
    }
    if (anyMirror) forgetMirror();
}

Unkept keepAsideWhatIsOwed() {
    Owed& debt = owed();
    if (!debt.saves.any()) return {};
    try {
        debt.saves.moveAside();
        debt.error.reset();
        return {};
    } catch (const std::exception& error) {
        logNotKept(error);
        debt.error = asFileError(error);
    }
    Unkept unkept{.error = debt.error};
    for (const std::string& name : debt.saves.files_) {
        unkept.saveFile |= name == saveFileName;
        unkept.backupFile |= name == backupFileName;
        unkept.preferencesFile |= name == platform::Preferences::fileName;
    }
    if (!debt.saves.mirrors_.empty()) unkept.mirror = debt.saves.mirrors_.back();
    return unkept;
}

void forgetWhatIsOwed() {
    owed() = {};
}

std::string keptAsideName(const std::string& name) {
    const std::string kept = name + ".unreadable";
    std::string free = kept;
    for (int number = 2; device().files.exists(free); ++number) free = kept + "-" + std::to_string(number);
    return free;
}

}  // namespace game::QVRDataManager
