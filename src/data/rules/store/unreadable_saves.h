#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace game::QVRDataManager {

struct Unkept;

/// The saved forms that a start found and could not read: a mirror text, save file or backup that is there but cannot
/// be opened, is cut short or is no save, and a preferences file that holds no store. A form that is missing, or holds
/// a save without items, is no damage. Kept aside, they are never written over or deleted.
class UnreadableSaves {
public:
    /// A file of the data folder, or the path of one that an older build left, which the game never writes.
    void file(std::string name);
    /// The text of the preference entry that mirrors the save.
    void mirror(std::string text);
    bool any() const;

    /// Gives each file of the data folder a name that says that it could not be read, and writes the mirror's text
    /// beside them, taking it out of the preferences; then the player is told. A name already taken is never reused.
    /// What cannot be kept yet is owed: each save first tries again to keep it aside, and writes over none of it
    /// meanwhile (`keepAsideWhatIsOwed`); the player is told that the saves fail, as they will until it is kept.
    void keepAside();
    /// The same, when another saved form has loaded and the game goes on with it: the player is told nothing, and the
    /// saves go on as they can.
    void keepAsideQuietly();

private:
    friend Unkept keepAsideWhatIsOwed();

    /// Forgets each form as it is kept. Throws FileError when one cannot be kept, having kept what it could.
    void moveAside();

    std::vector<std::string> files_;
    std::vector<std::string> mirrors_;
};

/// What the start owes to keep aside and still could not: the forms that nothing may write over.
struct Unkept {
    bool saveFile = false;
    bool backupFile = false;
    bool preferencesFile = false;
    /// The text that the mirror's preference entry must go on holding.
    std::optional<std::string> mirror;
    /// Why it could not be kept.
    std::optional<platform::FileError> error;
};

/// Tries again to keep aside what the start could not, and gives what is left. Only while something is owed does it
/// touch the folder, and then it first waits for the folder's jobs.
Unkept keepAsideWhatIsOwed();
/// A start owes nothing until it has read the saved forms again.
void forgetWhatIsOwed();

/// The free name for keeping `name` aside: "<name>.unreadable", or else "<name>.unreadable-2" and so on.
std::string keptAsideName(const std::string& name);

}  // namespace game::QVRDataManager
