#pragma once

#include <string>
#include <vector>

namespace game::QVRDataManager {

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
    /// Throws FileError when one cannot be kept, having kept what it could: nothing may then write over the rest.
    void keepAside() const;
    /// The same, when another saved form has loaded and the game goes on with it: the player is not told, and what
    /// cannot be kept is only logged, since refusing to save would put the loaded game at risk instead.
    void keepAsideQuietly() const;

private:
    /// Throws FileError when one cannot be kept, having kept what it could.
    void moveAside() const;

    std::vector<std::string> files_;
    std::vector<std::string> mirrors_;
};

/// The free name for keeping `name` aside: "<name>.unreadable", or else "<name>.unreadable-2" and so on.
std::string keptAsideName(const std::string& name);

}  // namespace game::QVRDataManager
