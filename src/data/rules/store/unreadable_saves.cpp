#include "data/rules/store/unreadable_saves.h"

#include <filesystem>

#include "data/rules/store/save_files.h"
#include "data/rules/store/save_news.h"
#include "engine/core/log.h"
#include "frame/rules/device.h"
#include "platform/files.h"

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

void UnreadableSaves::keepAside() const {
    // Whatever the game leaves unread it will never write: the player can be told that it was kept, even if it could
    // not be moved aside.
    announceUnreadableKept();
    try {
        moveAside();
    } catch (const std::exception& error) {
        logError(std::string("DovrelQVR could not keep an unreadable save aside: ") + error.what());
        saveOutcome()->failed(error);
        throw;
    }
}

void UnreadableSaves::keepAsideQuietly() const {
    try {
        moveAside();
    } catch (const std::exception& error) {
        logError(std::string("DovrelQVR could not keep an unreadable save aside: ") + error.what());
    }
}

void UnreadableSaves::moveAside() const {
    const platform::Files& folder = device().files;
    for (const std::string& name : files_) {
        if (std::filesystem::path(name).is_absolute() || !folder.exists(name)) continue;
        const std::string kept = keptAsideName(name);
        folder.rename(name, kept);
        logError("DovrelQVR kept an unreadable save aside as " + kept);
    }
    for (const std::string& text : mirrors_) {
        const std::string kept = keptAsideName(preferenceKey);
        folder.write(kept, text);
        logError("DovrelQVR kept an unreadable save aside as " + kept);
    }
    if (!mirrors_.empty()) forgetMirror();
}

std::string keptAsideName(const std::string& name) {
    const std::string kept = name + ".unreadable";
    std::string free = kept;
    for (int number = 2; device().files.exists(free); ++number) free = kept + "-" + std::to_string(number);
    return free;
}

}  // namespace game::QVRDataManager
