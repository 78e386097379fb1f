/*
 * Checks how records read and write the store, and how the store is kept on disk in three forms:
 * the save file, its mirror as hex text in the preferences, and a backup copied from the save
 * file. The record tests change fields and look at the store's items or open the record again. The
 * file tests damage, block or delay a form, then start again and tell by the number of gems which
 * form was loaded. Background saves run on the folder's thread, so a test settles that thread,
 * saves in the foreground or restarts before it looks at the disk.
 */
#include "data/rules/store/record_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/rules/data_manager.h"
#include "data/rules/store/save_format.h"
#include "engine/core/log.h"
#include "platform/log.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/saves.h"

namespace game {
namespace {

using namespace QVRDataManager;

using RecordTest = GameTest;

// Setting a field to the value it already has stores nothing, so the item keeps its schema as its
// one entry. A sub-record that has not been given an item of its own refuses writes with an
// exception, rather than losing them.
TEST_F(RecordTest, ANewItemHoldsOnlyItsSchemaUntilAValueChanges) {
    const auto hero = openRecord<QVRHeroData>("hero", 5);
    hero->lv = 0;
    EXPECT_EQ(ModifiedData().at("hero5").size(), 1u);
    EXPECT_EQ(GetString("hero5", schemaField, ""), "Hero");
    EXPECT_THROW(hero->equipedArmor->equipId = 1, std::logic_error);

    // The amount is stored as plain digits, so 1.5 K reads back as 1500. Once the sub-record is
    // opened under a key it takes writes, and a second view of hero5 finds both changes through
    // the store.
    hero->n_exp = Number("1.5 K");
    hero->equipedArmor = openRecord<QVREquipmentData>("slot");
    hero->equipedArmor->equipId = 9;
    const auto again = openRecord<QVRHeroData>("hero5");
    EXPECT_EQ(again->n_exp, "1500");
    EXPECT_EQ(again->equipedArmor->equipId, 9);

    // A deep clone has its own sub-record, so the 1 written there does not reach the hero, whose
    // slot still says 9.
    hero->DeepClone()->equipedArmor->equipId = 1;
    EXPECT_EQ(hero->ShallowClone()->equipedArmor->equipId, 9);
}

// The seat is set in place and lasts through the restart with no further call. The hero is pushed
// onto a list of records that is never written back, so it is gone.
TEST_F(RecordTest, PlainListsAreSharedWithTheStoreButRecordListsNeedAWriteBack) {
    restart();
    settings().seatUnlocked[3] = 1;
    player().heroesOwned.push_back(openRecord<QVRHeroData>("hero1"));
    restart();
    EXPECT_EQ(settings().seatUnlocked[3], 1);
    EXPECT_TRUE(player().heroesOwned.empty());
    EXPECT_THROW(settings().seatUnlocked[10], std::out_of_range);
}

// A reset removes the saved value instead of storing the master's, so the field follows the master
// data again.
TEST_F(RecordTest, AResetTakesTheMasterValueAndResetsSubRecords) {
    const int masterLevel = player().maxPassLevel;
    player().maxPassLevel = 77;
    player().Reset_maxPassLevel();
    EXPECT_EQ(player().maxPassLevel, masterLevel);
    EXPECT_EQ(savedValue("playerData", "maxPassLevel"), nullptr);

    player().decorations->WallLv = 1;
    player().Reset_decorations();
    EXPECT_EQ(player().decorations->WallLv, 0);
    // The sub-record is still tied to the store after its reset: a value written to it now
    // outlasts a restart.
    player().decorations->WallLv = 1;
    restart();
    EXPECT_EQ(player().decorations->WallLv, 1);
}

// The text 12 becomes the number 12. The text many and the number 3 in place of a list cannot be
// converted, so the new view keeps what it had before reading: the master's level and an empty
// list.
TEST_F(RecordTest, ASavedValueOfTheWrongTypeConvertsOrLeavesThePresentOne) {
    SetString("playerData", "gem", "12");
    SetString("playerData", "maxPassLevel", "many");
    SetInt("playerData", "heroesTeam", 3);
    const auto view = openRecord<QVRPlayerData>("playerData");
    EXPECT_EQ(view->gem, 12);
    EXPECT_EQ(view->maxPassLevel, player().maxPassLevel);
    EXPECT_TRUE(view->heroesTeam.empty());
}

// Gives each form a different number of gems, so that the number loaded names the form it came
// from.
class SaveFilesTest : public GameTest {
protected:
    /// Of two saves of a game, the later has the higher generation.
    static std::string saveWithGems(int gems, int generation = 1) {
        return encodeSave({{"playerData", {{"gem", gems}}}}, generation);
    }
    // The mirror is the same bytes as the save file, written as hex text.
    static std::string mirrorWithGems(int gems, int generation) {
        return bytesToHexString(saveWithGems(gems, generation));
    }

    /// Opens the store on the given forms; an empty one is absent.
    static int gemsLoadedFrom(const std::string& preference, const std::string& file, const std::string& backup) {
        // Clearing removes the save file and the backup but not the mirror, so the preference is
        // set every time, even to an empty text.
        ClearSaved();
        device().preferences.setString(preferenceKey, preference);
        if (!file.empty()) device().files.write(saveFileName, file);
        if (!backup.empty()) device().files.write(backupFileName, backup);
        // Opening succeeds even when no form can be read; the state is then empty and the count is
        // 0.
        EXPECT_TRUE(Init());
        return GetInt("playerData", "gem", 0);
    }
};

TEST_F(SaveFilesTest, LoadsTheFirstFormThatDecodes) {
    const std::string file = saveWithGems(2);
    const std::string backup = saveWithGems(3);
    // The mirror wins over a file that is no newer, even when it holds an empty map.
    EXPECT_EQ(gemsLoadedFrom(mirrorWithGems(1, 1), file, backup), 1);
    // A mirror that is ahead wins as well: generation 2 against the file's 1.
    EXPECT_EQ(gemsLoadedFrom(mirrorWithGems(1, 2), file, backup), 1);
    EXPECT_EQ(gemsLoadedFrom(bytesToHexString(encodeSave({}, 1)), file, backup), 0);
    // A save whose mirror did not reach the disk leaves the file ahead, unless the file is damaged.
    EXPECT_EQ(gemsLoadedFrom(mirrorWithGems(1, 0), file, backup), 2);
    EXPECT_EQ(gemsLoadedFrom(bytesToHexString(encodeSave({}, 0)), file, backup), 2);
    // The mirror is older, but the newer file is cut off, so the mirror is used and the backup is
    // not needed.
    EXPECT_EQ(gemsLoadedFrom(mirrorWithGems(1, 0), file.substr(0, 100), backup), 1);
    // An empty map counts as a save in the mirror but not in the file. Here the file is ahead, so
    // the mirror is passed over too and the backup is loaded.
    EXPECT_EQ(gemsLoadedFrom(mirrorWithGems(1, 0), encodeSave({}, 2), backup), 3);
    EXPECT_EQ(gemsLoadedFrom("", file, backup), 2);
    EXPECT_EQ(gemsLoadedFrom("not hex", file, backup), 2);
    // This mirror is readable hex but no save, and the file is cut off, which leaves the backup.
    EXPECT_EQ(gemsLoadedFrom("00-01", file.substr(0, 100), backup), 3);
    EXPECT_EQ(gemsLoadedFrom("", encodeSave({}), backup), 3);
    EXPECT_EQ(gemsLoadedFrom("", "", backup), 3);
    EXPECT_EQ(gemsLoadedFrom("", "junk", "junk"), 0);
}

// The log may give the length of the damaged form, 299 characters, but not its contents: the first
// 20 characters must not turn up in it.
TEST_F(SaveFilesTest, TheLogTellsOfDamageButNeverShowsTheSave) {
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    const std::string damaged = bytesToHexString(saveWithGems(1)).substr(0, 299);
    gemsLoadedFrom(damaged, "", "");
    EXPECT_NE(log.find("DovrelQVR Load :299"), std::string::npos);
    EXPECT_NE(log.find("DovrelQVR LoadModData Exception"), std::string::npos);
    EXPECT_EQ(log.find(damaged.substr(0, 20)), std::string::npos);
}

/// Ends the tests, rather than letting them hang, when a step outlasts its time.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : watch_([this, limit] {
              std::unique_lock lock(mutex_);
              // The flag is checked before waiting and after every wake-up, so an end that came
              // before this thread began to wait is noticed too.
              if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
              std::fprintf(stderr, "still going after %lld s\n", static_cast<long long>(limit.count()));
              // Ends the process at once, without destructors: the main thread is stuck and could
              // not be unwound.
              std::_Exit(1);
          }) {}
    // The thread holds a pointer to this object, so a copy would leave it watching the wrong one.
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        {
            // The flag changes under the lock, so the change cannot slip in between the thread's
            // check and its sleep. The lock is released before the join, because the thread needs
            // it to leave its wait.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        // Destroying a thread that has not been joined would end the process.
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    // Declared last, because members are built in this order and the thread uses the others as
    // soon as it starts.
    std::thread watch_;
};

// Opening a FIFO that has no writer can block for good, and reading /dev/zero never reaches an
// end, hence the deadline. Each of the four unfit things is put in each of three places.
TEST_F(SaveFilesTest, OnlyARegularFileOfASavesSizeIsReadAndAnythingElseIsPassedOver) {
    struct Unfit {
        const char* name;
        void (*make)(const std::string& path, std::uintmax_t limit);
        const char* logged;
    };
    const Unfit unfits[] = {
        {"a FIFO", [](const std::string& path, std::uintmax_t) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "it is a FIFO"},
        {"a link to /dev/zero",
         [](const std::string& path, std::uintmax_t) { std::filesystem::create_symlink("/dev/zero", path); },
         "it is a device"},
        {"a folder", [](const std::string& path, std::uintmax_t) { std::filesystem::create_directory(path); },
         "it is a folder"},
        {"too large",
         [](const std::string& path, std::uintmax_t limit) {
             // One byte is written and the file is then stretched to one byte over the limit, with
             // no need to write all of it.
             std::ofstream(path).put('\0');
             std::filesystem::resize_file(path, limit + 1);
         },
         "larger than"},
    };
    enum class Place { SaveFileAlone, SaveFileBesideItsMirror, Preferences };
    const Deadline deadline(std::chrono::seconds(60));
    // Sends the platform's messages to the log that the listener below hears.
    platform::setLogSink(engine::logDebug);
    for (const Unfit& unfit : unfits) {
        for (const Place place : {Place::SaveFileAlone, Place::SaveFileBesideItsMirror, Place::Preferences}) {
            const std::string where = std::string(unfit.name) + " as the " +
                                      (place == Place::Preferences ? "preferences" : "save file") +
                                      (place == Place::SaveFileBesideItsMirror ? " beside its mirror" : "");
            // Leaves 1 in the backup and 2 in the save file and its mirror, so the gems after the
            // start show whether it had to fall back to the backup.
            player().gem = 1;
            Save();
            SaveBackup();
            device().files.settle();
            player().gem = 2;
            Save();
            if (place == Place::SaveFileAlone) {
                // Without the mirror, only the backup is left behind the unfit file.
                device().preferences.deleteKey(preferenceKey);
                device().preferences.flush();
            }
            const bool preferences = place == Place::Preferences;
            const std::string path = device().files.path(preferences ? platform::Preferences::fileName : saveFileName);
            // The path must be free first: a FIFO or a link cannot be made where a file stands.
            std::filesystem::remove(path);
            unfit.make(path, preferences ? platform::Preferences::maxFileSize : maxSaveSize);

            std::string log;
            {
                const LogListener listener([&](LogLevel, std::string_view line) { (log += line) += '\n'; });
                // A restart that saved would write to the very path under test.
                restartWithoutSaving();
            }
            // The backup after the save file, the save file after the preferences.
            EXPECT_EQ(player().gem.get(), place == Place::SaveFileAlone ? 1 : 2) << where;
            EXPECT_NE(log.find(path + ": " + unfit.logged), std::string::npos) << where << "\n" << log;
            // Also removes a folder, and takes the link rather than the device behind it. The next
            // round's save needs the path.
            std::filesystem::remove_all(path);
        }
    }
    platform::setLogSink(nullptr);
}

// The second restart writes the loaded state out and reads it again, so the entries that no record
// knows have to pass through the encoder as well.
TEST_F(SaveFilesTest, UnknownItemsAndFieldsSurvive) {
    restartFromSave(saveFixture("every_kind"));
    restart();
    EXPECT_EQ(player().gem, 42);
    EXPECT_EQ(GetString("playerData", "fromTheFuture", ""), "kept");
    EXPECT_EQ(GetIntList("stranger", "numbers", nullptr)->size(), 5u);
    EXPECT_EQ(device().preferences.getString(preferenceKey), bytesToHexString(device().files.read(saveFileName)));
}

// The opening fails in two ways, by a resource that is missing and by text that does not parse.
// The start-up then fills the store with default records, and a save of those would replace the
// player's progress.
TEST_F(SaveFilesTest, NothingIsWrittenAfterAFailedOpening) {
    Save();
    const std::string saved = device().files.read(saveFileName);
    for (const bool missingResource : {true, false}) {
        EXPECT_FALSE(missingResource ? Init("no_such_data") : InitFromText("{"));
        // As at a first start: nothing was loaded, and the start-up builds records from the types' defaults.
        masterData() = {};
        ModifiedData().clear();
        SDDataManager::SetupDatas();
        SaveBackup();
        Save();
        EXPECT_EQ(GetSavedData(), "");
        EXPECT_EQ(device().files.read(saveFileName), saved);
        EXPECT_FALSE(device().files.exists(backupFileName));
    }
}

TEST_F(SaveFilesTest, AFailedSaveLosesNothingAndStopsTheBackups) {
    player().gem = 5;
    Save();
    const std::string mirror = device().preferences.getString(preferenceKey);
    // The file goes first, since a folder cannot be made in its place. A folder with something in
    // it cannot be replaced by a file, so the save fails at its first form.
    device().files.remove(saveFileName);
    std::filesystem::create_directories(device().files.path(saveFileName) + "/in the way");

    // Backups are written in the background.
    player().gem = 6;
    Save();
    SaveBackup();
    device().files.settle();
    // The mirror is written after the file, so a save that fails at the file leaves the mirror as
    // it was.
    EXPECT_EQ(device().preferences.getString(preferenceKey), mirror);
    EXPECT_FALSE(device().files.exists(backupFileName));

    // One save that succeeds is enough to let the backups go on.
    std::filesystem::remove_all(device().files.path(saveFileName));
    Save();
    SaveBackup();
    device().files.settle();
    EXPECT_EQ(device().files.read(backupFileName), device().files.read(saveFileName));
}

// The backup asked for between the saves of 1 and 2 must copy the 1, neither an older file nor the
// 3 that is there in the end.
TEST_F(SaveFilesTest, SavesInTheBackgroundLandInTheOrderAskedAndBeforeTheNextStart) {
    const auto gemsIn = [](const char* name) {
        return std::get<int>(decodeSave(device().files.read(name)).at("playerData").at("gem"));
    };
    player().gem = 1;
    SaveInBackground();
    SaveBackup();
    player().gem = 2;
    SaveInBackground();
    player().gem = 3;
    Save();
    // There is no settling here: the foreground save returns only after the background ones before
    // it have landed.
    EXPECT_EQ(gemsIn(saveFileName), 3);
    EXPECT_EQ(gemsIn(backupFileName), 1);
    EXPECT_EQ(device().preferences.getString(preferenceKey), bytesToHexString(device().files.read(saveFileName)));

    player().gem = 4;
    SaveInBackground();
    // The save of 4 may still be waiting here, and the start has to let it land before it reads.
    restartWithoutSaving();
    EXPECT_EQ(player().gem, 4);
    EXPECT_EQ(gemsIn(saveFileName), 4);

    // A background save that fails stops the backups asked for after it, as `Save` does.
    {
        const platform::FullDisk full;
        player().gem = 5;
        SaveInBackground();
        SaveBackup();
        device().files.settle();
    }
    // There is room again, but no save has succeeded since the failure. The file still holds 4, so
    // a backup made now would show 4 instead of 1.
    SaveBackup();
    device().files.settle();
    EXPECT_EQ(gemsIn(backupFileName), 1);
    restartWithoutSaving();
    EXPECT_EQ(player().gem, 4);
}

// A background save takes the changed preferences along with the state. If it fails or is
// replaced, the change must not count as written, or the next save would leave it out.
TEST_F(SaveFilesTest, PreferencesThatABackgroundSaveTookAndCouldNotWriteAreWrittenByTheNextOne) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"the save file does not fit",
         [] {
             {
                 const platform::FullDisk full;
                 SaveInBackground();
                 device().files.settle();
             }
             Save();
         }},
        {"a save of the same state takes its place while it waits",
         [] {
             std::promise<void> opened;
             // Holds the folder's thread until the promise is kept, so that both saves are waiting
             // at once and the second can take the first one's place.
             device().files.later([ready = opened.get_future().share()](const platform::Files&) { ready.wait(); });
             SaveInBackground();
             SaveInBackground();
             // Must come before the settling, which would otherwise wait for a job that never
             // ends.
             opened.set_value();
             device().files.settle();
         }},
    };
    for (const auto& [name, save] : cases) {
        player().gem = 5;
        Save();
        // The value is the case's own name, so what an earlier case wrote cannot pass for it.
        device().preferences.setString("uploadRefreshTime", name);
        player().gem = 6;
        save();

        // Reads the preferences from disk, since the device's own copy would show the change even
        // if it had never been written.
        const platform::Preferences written(device().files);
        EXPECT_EQ(written.getString("uploadRefreshTime"), name);
        // Over a megabyte of hex digits, which a failure need not print.
        EXPECT_TRUE(written.getString(preferenceKey) == bytesToHexString(device().files.read(saveFileName))) << name;
        restartWithoutSaving();
        EXPECT_EQ(player().gem.get(), 6) << name;
    }
}

// A refused text leaves both the state and the save file as they were. An accepted one replaces
// the state, while the mirror still holds the save made before it.
TEST_F(SaveFilesTest, ACloudTextReplacesTheStateOnlyWhenItIsASave) {
    player().gem = 5;
    Save();
    const std::string before = GetSavedData();
    const std::string file = device().files.read(saveFileName);
    const std::string mirror = device().preferences.getString(preferenceKey);
    for (const char* text : {"", "xyz", "00-01-02"}) EXPECT_FALSE(SaveByLeanCloudDData(text));
    EXPECT_EQ(GetSavedData(), before);
    EXPECT_TRUE(device().files.read(saveFileName) == file);

    EXPECT_TRUE(SaveByLeanCloudDData(bytesToHexString(saveWithGems(9))));
    // The accepted save holds nothing but gems, so the setup has to complete it without touching
    // the 9.
    SDDataManager::SetupDatas();
    EXPECT_EQ(player().gem, 9);
    EXPECT_TRUE(device().preferences.getString(preferenceKey) == mirror);
}

// The backup may still be waiting for the folder's thread when the clearing is asked for, and must
// not appear afterwards. The mirror that stays is a whole save, which a start would load.
TEST_F(SaveFilesTest, ClearingLeavesTheMirrorAndTheDownloadBackup) {
    Save();
    SaveBackup();
    SaveDownloadingBackup();
    ClearSaved();
    EXPECT_TRUE(ModifiedData().empty());
    EXPECT_FALSE(device().files.exists(saveFileName));
    EXPECT_FALSE(device().files.exists(backupFileName));
    EXPECT_TRUE(device().files.exists(downloadBackupFileName));
    EXPECT_TRUE(device().preferences.hasKey(preferenceKey));
}

}  // namespace
}  // namespace game
