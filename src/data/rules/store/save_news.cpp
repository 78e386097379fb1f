/*
 * Holds the outcome of the saves and the news of a kept save in the world's state, and hands each
 * piece over once. A save reports its end to the shared SaveOutcome, under a mutex because another
 * thread may do so, and takeSaveNews empties what waits.
 */
#include "data/rules/store/save_news.h"

#include <cerrno>

#include "engine/scene/world.h"
#include "platform/files.h"

namespace game::QVRDataManager {
namespace {

struct Reports {
    std::shared_ptr<SaveOutcome> outcome = std::make_shared<SaveOutcome>();
    bool unreadableKept = false;
};

Reports& reports() {
    return world().state<Reports>();
}

}  // namespace

std::optional<SaveFailure> failureOf(const std::exception& error) {
    // Another kind of exception gives none, so it marks the save as failed without being told.
    const auto* file = dynamic_cast<const platform::FileError*>(&error);
    if (!file) return std::nullopt;
    switch (file->number()) {
        case ENOSPC:
        case EDQUOT:
        // A file that may grow no further, which is how a test fills the disk.
        case EFBIG: return SaveFailure::NoRoom;
        default: return SaveFailure::CannotWrite;
    }
}

bool SaveOutcome::canSaveFile() const {
    const std::lock_guard lock(mutex_);
    return succeeded_;
}

void SaveOutcome::succeeded() {
    const std::lock_guard lock(mutex_);
    succeeded_ = true;
    told_ = false;
    untold_.reset();
}

void SaveOutcome::keptInTheFileAlone() {
    const std::lock_guard lock(mutex_);
    succeeded_ = false;
    told_ = false;
    untold_.reset();
}

void SaveOutcome::failed(const std::exception& error) {
    const std::optional<SaveFailure> failure = failureOf(error);
    const std::lock_guard lock(mutex_);
    succeeded_ = false;
    // An error with no failure for the player leaves told_ unset, so a full disk after it is still
    // told.
    if (!failure || told_) return;
    told_ = true;
    untold_ = failure;
}

std::optional<SaveFailure> SaveOutcome::takeUntold() {
    const std::lock_guard lock(mutex_);
    // told_ stays set, so further failures stay quiet until a save works.
    return std::exchange(untold_, std::nullopt);
}

const std::shared_ptr<SaveOutcome>& saveOutcome() {
    return reports().outcome;
}

SaveNews takeSaveNews() {
    return {.failure = saveOutcome()->takeUntold(), .unreadableKept = std::exchange(reports().unreadableKept, false)};
}

void announceUnreadableKept() {
    reports().unreadableKept = true;
}

}  // namespace game::QVRDataManager
