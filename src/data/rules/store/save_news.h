#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>

/// How the saves have gone, and what of it the player has yet to hear.
namespace game::QVRDataManager {

/// Why the saves do not reach the disk, as the player is told it.
enum class SaveFailure { NoRoom, CannotWrite };

/// The failure that the player can do something about; none for one of the game's own.
std::optional<SaveFailure> failureOf(const std::exception& error);

/// The outcome of the saves. The saves that nobody waits for report it from the folder's thread.
class SaveOutcome {
public:
    /// Whether the last save reached the disk whole, the save file and its mirror: the backups are written only then.
    bool canSaveFile() const;
    void succeeded();
    /// The first failure since the start, or since a save that worked, is for the player to hear of.
    void failed(const std::exception& error);
    /// A save whose file reached the disk, but not its mirror. The next start takes the file, being the later save, so
    /// for the player it is a save that worked; the backups still wait for a whole one.
    void keptInTheFileAlone();
    /// That failure, once; none when a save has worked since.
    std::optional<SaveFailure> takeUntold();

private:
    mutable std::mutex mutex_;
    bool succeeded_ = true;
    bool told_ = false;
    std::optional<SaveFailure> untold_;
};

/// The world's, for the jobs of the folder to share.
const std::shared_ptr<SaveOutcome>& saveOutcome();

/// What the player has yet to hear. Each piece of news is given once.
struct SaveNews {
    /// The saves have begun to fail.
    std::optional<SaveFailure> failure;
    /// The start found a save that could not be read, kept it and began a new game.
    bool unreadableKept = false;
};
SaveNews takeSaveNews();
void announceUnreadableKept();

}  // namespace game::QVRDataManager
