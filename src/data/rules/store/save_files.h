#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Opening and saving the record store. Nothing here throws: a failure is logged and the game goes on.
namespace game::QVRDataManager {

inline constexpr const char* saveFileName = "qvr_mod_data.bytes";
inline constexpr const char* backupFileName = "qvr_mod_data.bytes_back";
inline constexpr const char* downloadBackupFileName = "qvr_mod_data.bytes_downloadback";
/// The preference entry that mirrors the save file as hex text.
inline constexpr const char* preferenceKey = "PlayerPrefsSaveData";
/// A saved form larger than this is none of the game's, and is not read. A late game's save is about 436 KiB: this is
/// almost twenty times as much, and still small enough for a phone to read and decode at a start.
inline constexpr std::size_t maxSaveSize = std::size_t{8} << 20;

/// Reads the master data from that resource, then the save. Record views made earlier keep their old values.
bool Init(std::string_view filePath = "qvr_data");
bool InitFromText(std::string_view dataString);

/// Takes the first saved form that decodes: the preference text, the save file (or one left in an older location),
/// the backup. The save file comes first when it is a later save than the preference text, as after a save whose
/// mirror did not fit. Only regular files of a save's size are read. When a new game begins instead, the forms that
/// were there and could not be read are first kept aside, and the player is told; a form that is simply missing, or
/// one that reads whole but is older than another, is no damage.
void LoadModData();

/// Writes the save file and its mirror in the preferences: they are on the disk when it returns. Saves that fail are
/// told to the player once, and again only after one has worked (`takeSaveNews`). A save whose file reached the disk
/// has worked for the player, whether or not its mirror followed, since the next start takes the later of the two.
/// Before it writes, a save keeps aside what the start could not; while it still cannot, it writes over none of it: a
/// save file that could not be kept aside fails the save, and a mirror or preferences file leaves the save in the file.
void Save();
/// The same save for the middle of a frame: the state is taken at once, and written on the folder's own thread, after
/// the saves asked for before it. A kill before it is written leaves the save before it, whole. A newer one that comes
/// before it has started takes its place.
void SaveInBackground();
/// The two backups are written in the background, and skipped after a failed save, so that the last good one stays.
void SaveBackup();
void SaveDownloadingBackup();
/// Deletes the save file and the backup and empties the store. The preference entry and the download backup stay.
void ClearSaved();
/// Writes the preferences to the disk, as the game does when it quits, whether or not the store is open. It first keeps
/// aside what the start could not, and writes over none of what it still cannot: it throws FileError rather than write
/// over a preferences file, and leaves a mirror's text in its entry.
void FlushPreferences();

/// The state as hex text ("0A-FF-00"), which is its cloud form; empty on a failure.
std::string GetSavedData();
/// Replaces the state and the save file, but not the mirror: `Save` afterwards to make it last.
/// Gives false and changes nothing when the text is no save or the file cannot be written.
bool SaveByLeanCloudDData(std::string_view s);

}  // namespace game::QVRDataManager
