#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "platform/backend.h"

// The save as it is kept in a user's "gameData" object.
namespace game::CloudCopy {

enum class Form {
    Account,
    /// Holds the gold, but neither the play time nor the version.
    GameCenter,
};

/// Writes the save, as it is now, to the user's object, which is made when there is none. `uploaded` is shared so
/// that the step never writes to a caller that has gone; so is `unanswered`, set when the backend left a request of
/// the upload unanswered.
engine::Routine IEUpload(std::string userName, Form form, std::shared_ptr<bool> uploaded,
                         std::shared_ptr<bool> unanswered = nullptr);

/// False for an object that only the invites have written.
bool holdsSave(const platform::BackendObject* object);
/// Whether the object's save decodes.
bool isReadable(const platform::BackendObject& object);
/// A missing or malformed version is not newer.
bool isFromNewerGame(const platform::BackendObject& object);
/// On the device's clock, for the player to read.
std::string updateTimeText(const platform::BackendObject& object);

// Both replace the local save for good and reload the records from it, so that nothing of the old game is written
// over it later. They give false, and change nothing, when the save does not decode or cannot be stored.
bool restoreSave(const platform::BackendObject& object);
/// Also takes the eight settings that travel beside the save.
bool restoreSaveAndSettings(const platform::BackendObject& object);

}  // namespace game::CloudCopy
