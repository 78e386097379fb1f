#include "data/rules/store/save_news.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/rules/data_manager.h"
#include "data/rules/store/record_store.h"
#include "data/rules/store/save_format.h"
#include "engine/core/log.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/mounted_disk.h"

namespace game {
namespace {

using namespace QVRDataManager;
namespace fs = std::filesystem;

using SaveNewsTest = GameTest;

/// A save that meets a refusal of that kind, and what the player is told of it.
template <typename Refusal>
struct RefusedSave {
    std::string name;
    void (*save)();
    Refusal refusal;
    SaveFailure told;
};

/// Each refusal met by a save in the foreground, and again by one in the background.
template <typename Refusal>
std::vector<RefusedSave<Refusal>> inForegroundAndBackground(
    std::initializer_list<std::tuple<const char*, Refusal, SaveFailure>> refusals) {
    std::vector<RefusedSave<Refusal>> cases;
    for (const auto& [name, refusal, told] : refusals) {
        cases.push_back({name, Save, refusal, told});
        cases.push_back({std::string(name) + ", in the background", SaveInBackground, refusal, told});
    }
    return cases;
}

TEST_F(SaveNewsTest, AFailingSaveIsToldOnceAndAgainOnlyAfterOneHasWorked) {
    enum class Refusal { FullDisk, FolderInTheWay };
    for (const auto& test : inForegroundAndBackground<Refusal>({
             {"a full disk", Refusal::FullDisk, SaveFailure::NoRoom},
             {"a folder where the save goes", Refusal::FolderInTheWay, SaveFailure::CannotWrite},
         })) {
        std::optional<platform::FullDisk> full;
        const std::string savePath = device().files.path(saveFileName);
        const auto refuse = [&] {
            if (test.refusal == Refusal::FullDisk) return full.emplace(), void();
            fs::remove_all(savePath);
            fs::create_directories(savePath + "/in the way");
        };
        const auto allow = [&] {
            full.reset();
            if (test.refusal == Refusal::FolderInTheWay) fs::remove_all(savePath);
        };
        // What the player is to be told after one more save.
        const auto toldAfterASave = [&] {
            test.save();
            device().files.settle();
            return takeSaveNews().failure;
        };

        refuse();
        EXPECT_EQ(toldAfterASave(), test.told) << test.name;
        EXPECT_EQ(toldAfterASave(), std::nullopt) << test.name;
        allow();
        EXPECT_EQ(toldAfterASave(), std::nullopt) << test.name;
        refuse();
        EXPECT_EQ(toldAfterASave(), test.told) << test.name;
        // A failure that a save mends before the player hears of it is no news any more.
        allow();
        Save();
        refuse();
        test.save();
        device().files.settle();
        allow();
        EXPECT_EQ(toldAfterASave(), std::nullopt) << test.name;
    }
}

TEST_F(SaveNewsTest, ASaveThatReachedItsFileIsNoFailureThoughItsMirrorDidNot) {
    for (void (*save)() : {Save, SaveInBackground}) {
        std::string log;
        const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
        Save();
        const std::size_t fileSize = device().files.read(saveFileName).size();
        {
            // The mirror takes three characters a byte.
            const platform::FullDisk fileAlone(fileSize * 2);
            player().gem = 6;
            save();
            device().files.settle();
            EXPECT_EQ(takeSaveNews().failure, std::nullopt);
            EXPECT_NE(log.find("DovrelQVR save1 error:"), std::string::npos);
            // The backups wait for a save that reached the disk whole.
            EXPECT_FALSE(saveOutcome()->canSaveFile());
            {
                const platform::FullDisk full;
                save();
                device().files.settle();
            }
            EXPECT_EQ(takeSaveNews().failure, SaveFailure::NoRoom);
            // A failure that a save to the file mends before it is told is no news any more.
            {
                const platform::FullDisk full;
                save();
                device().files.settle();
            }
            save();
            device().files.settle();
            EXPECT_EQ(takeSaveNews().failure, std::nullopt);
        }
        restartWithoutSaving();
        EXPECT_EQ(player().gem, 6);
    }
}

/// A saved form at a start. An older one reads whole, but was saved before the others.
enum class Form { Absent, Whole, Older, Damaged };

class UnreadableSaveTest : public GameTest {
protected:
    static constexpr const char* keptMirror = "PlayerPrefsSaveData.unreadable";
    static constexpr const char* keptFile = "qvr_mod_data.bytes.unreadable";
    static constexpr const char* keptBackup = "qvr_mod_data.bytes_back.unreadable";
    static constexpr const char* keptPreferences = "preferences.json.unreadable";

    static std::string saveWithGems(int gems, Form form = Form::Whole) {
        return encodeSave({{"playerData", {{"gem", gems}}}}, form == Form::Older ? 2 : 5);
    }

    /// Lays those forms in the folder for the next start: whole, the mirror holds 1 gem, the save file 2 and the backup
    /// 3. Gives the bytes of each damaged form by the name that it is to be kept under.
    static std::map<std::string, std::string> lay(Form mirror, Form file, Form backup, bool damagedPreferences) {
        std::map<std::string, std::string> damaged;
        const platform::Files& folder = device().files;
        folder.settle();
        for (const char* name : {saveFileName, backupFileName}) folder.remove(name);
        platform::Preferences preferences(folder);
        preferences.deleteAll();
        if (mirror == Form::Whole || mirror == Form::Older) {
            preferences.setString(preferenceKey, bytesToHexString(saveWithGems(1, mirror)));
        }
        if (mirror == Form::Damaged) preferences.setString(preferenceKey, damaged[keptMirror] = "0A-FF-00");
        preferences.flush();
        if (damagedPreferences) folder.write(platform::Preferences::fileName, damaged[keptPreferences] = "{\"Pla");
        const auto layFile = [&](Form form, const char* name, const char* kept, int gems) {
            if (form == Form::Whole || form == Form::Older) folder.write(name, saveWithGems(gems, form));
            if (form == Form::Damaged) folder.write(name, damaged[kept] = saveWithGems(gems).substr(0, 90));
        };
        layFile(file, saveFileName, keptFile, 2);
        layFile(backup, backupFileName, keptBackup, 3);
        return damaged;
    }

    std::map<std::string, std::string> startOn(Form mirror, Form file, Form backup, bool damagedPreferences = false) {
        auto damaged = lay(mirror, file, backup, damagedPreferences);
        restartWithoutSaving();
        return damaged;
    }

    /// The kept forms and their bytes.
    static std::map<std::string, std::string> keptForms() {
        std::map<std::string, std::string> kept;
        for (const auto& entry : fs::directory_iterator(device().files.folder())) {
            const std::string name = entry.path().filename();
            if (name.find(".unreadable") != std::string::npos) kept[name] = device().files.read(name);
        }
        return kept;
    }
};

TEST_F(UnreadableSaveTest, WhatCouldNotBeReadIsKeptAsideAndToldOnlyWhenANewGameBegins) {
    struct Case {
        const char* name;
        Form mirror, file, backup;
        bool damagedPreferences;
        int gems;
        /// Where a form loads: the damaged forms that the start came to before it, kept aside without a word. A form
        /// after the one that loads is never read, and the next save does not write over it.
        std::vector<std::string> keptQuietly;
    };
    const Case cases[] = {
        {"a damaged mirror gives way to the save file",
         Form::Damaged,
         Form::Whole,
         Form::Absent,
         false,
         2,
         {keptMirror}},
        {"a damaged save file gives way to the backup", Form::Absent, Form::Damaged, Form::Whole, false, 3, {keptFile}},
        {"a damaged save file behind a whole mirror", Form::Whole, Form::Damaged, Form::Damaged, false, 1, {keptFile}},
        {"nothing at all is a first start", Form::Absent, Form::Absent, Form::Absent, false, 0, {}},
        {"the mirror alone, damaged", Form::Damaged, Form::Absent, Form::Absent, false, 0, {}},
        {"the save file alone, damaged", Form::Absent, Form::Damaged, Form::Absent, false, 0, {}},
        {"the backup alone, damaged", Form::Absent, Form::Absent, Form::Damaged, false, 0, {}},
        {"all three damaged", Form::Damaged, Form::Damaged, Form::Damaged, false, 0, {}},
        {"a damaged preferences file and save file", Form::Absent, Form::Damaged, Form::Absent, true, 0, {}},
        {"a damaged preferences file beside a whole save file",
         Form::Absent,
         Form::Whole,
         Form::Absent,
         true,
         2,
         {keptPreferences}},
        // The newer of the mirror and the save file is taken; the other is no damage.
        {"an older mirror gives way to the save file", Form::Older, Form::Whole, Form::Damaged, false, 2, {}},
        {"an older save file gives way to the mirror", Form::Whole, Form::Older, Form::Damaged, false, 1, {}},
        {"an older mirror beside a damaged save file", Form::Older, Form::Damaged, Form::Absent, false, 1, {keptFile}},
    };
    for (const Case& test : cases) {
        for (const auto& [name, bytes] : keptForms()) fs::remove(device().files.path(name));
        const auto damaged = startOn(test.mirror, test.file, test.backup, test.damagedPreferences);
        const bool anew = test.gems == 0;
        std::map<std::string, std::string> kept = damaged;
        if (!anew) {
            std::erase_if(kept, [&](const auto& form) {
                return std::ranges::find(test.keptQuietly, form.first) == test.keptQuietly.end();
            });
        }
        EXPECT_EQ(player().gem, test.gems) << test.name;
        EXPECT_EQ(keptForms(), kept) << test.name;
        EXPECT_EQ(takeSaveNews().unreadableKept, anew && !damaged.empty()) << test.name;
        EXPECT_TRUE(isOpen()) << test.name;
        // The game saves on over none of them.
        Save();
        EXPECT_EQ(keptForms(), kept) << test.name;
    }
}

TEST_F(UnreadableSaveTest, NothingThatTheGameDoesNextTouchesWhatWasKept) {
    startOn(Form::Damaged, Form::Damaged, Form::Damaged);
    const auto kept = keptForms();
    ASSERT_EQ(kept.size(), 3u);

    // The new game's first saves, backups, repairs and wipes, and its next starts.
    player().gem = 4;
    Save();
    SaveBackup();
    SaveDownloadingBackup();
    SaveInBackground();
    SDDataManager::SetupDatas();
    ClearSaved();
    SDDataManager::ResetDatas();
    player().gem = 5;
    restart();
    EXPECT_EQ(player().gem, 5);
    EXPECT_FALSE(takeSaveNews().unreadableKept);
    EXPECT_EQ(keptForms(), kept);

    // A save damaged again is kept beside the first.
    startOn(Form::Absent, Form::Damaged, Form::Absent);
    EXPECT_EQ(keptForms().size(), 4u);
    EXPECT_TRUE(device().files.exists(std::string(keptFile) + "-2"));
    EXPECT_EQ(device().files.read(keptFile), kept.at(keptFile));
}

TEST_F(UnreadableSaveTest, ANameThatHoldsNoSaveIsKeptAsideAsItIs) {
    struct Odd {
        const char* name;
        void (*make)(const std::string& path, std::uintmax_t limit);
        fs::file_type type;
    };
    const Odd odds[] = {
        {"a FIFO", [](const std::string& path, std::uintmax_t) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         fs::file_type::fifo},
        {"a folder", [](const std::string& path, std::uintmax_t) { fs::create_directory(path); },
         fs::file_type::directory},
        {"a file too large",
         [](const std::string& path, std::uintmax_t limit) {
             std::ofstream(path).put('\0');
             fs::resize_file(path, limit + 1);
         },
         fs::file_type::regular},
    };
    struct Place {
        const char* name;
        std::string_view file;
        std::size_t limit;
        /// A whole backup is taken instead, and then nothing is damage.
        Form backup;
    };
    const Place places[] = {
        {"as the save file", saveFileName, maxSaveSize, Form::Absent},
        {"as the backup", backupFileName, maxSaveSize, Form::Absent},
        {"as the preferences", platform::Preferences::fileName, platform::Preferences::maxFileSize, Form::Absent},
        {"as the save file beside a whole backup", saveFileName, maxSaveSize, Form::Whole},
    };
    for (const Odd& odd : odds) {
        for (const Place& place : places) {
            const std::string where = std::string(odd.name) + " " + place.name;
            lay(Form::Absent, Form::Absent, place.backup, false);
            const std::string path = device().files.path(place.file);
            fs::remove_all(path);
            odd.make(path, place.limit);

            restartWithoutSaving();
            // Beside a whole backup it is kept aside all the same, without a word.
            const bool anew = place.backup == Form::Absent;
            EXPECT_EQ(player().gem, anew ? 0 : 3) << where;
            EXPECT_EQ(takeSaveNews().unreadableKept, anew) << where;
            const fs::file_status kept = fs::symlink_status(path + ".unreadable");
            EXPECT_EQ(kept.type(), odd.type) << where;
            if (odd.type == fs::file_type::regular) EXPECT_GT(fs::file_size(path + ".unreadable"), place.limit);
            EXPECT_TRUE(isOpen()) << where;
            fs::remove_all(path);
            fs::remove_all(path + ".unreadable");
        }
    }
}

TEST_F(UnreadableSaveTest, AKillBeforeTheNewGamesFirstSaveNeitherKeepsNorTellsItAgain) {
    for (const Form file : {Form::Absent, Form::Damaged}) {
        for (const auto& [name, bytes] : keptForms()) fs::remove(device().files.path(name));
        const auto damaged = startOn(Form::Damaged, file, Form::Damaged);
        ASSERT_TRUE(takeSaveNews().unreadableKept);
        restartWithoutSaving();
        EXPECT_FALSE(takeSaveNews().unreadableKept);
        EXPECT_EQ(keptForms(), damaged);
    }
}

TEST_F(UnreadableSaveTest, WhatTheStartCouldNotKeepAsideIsKeptBeforeASaveWritesOverIt) {
    enum class Refusal { NoRoomForTheCopy, ReadOnly };
    struct Case {
        const char* name;
        Form mirror, file;
        bool damagedPreferences;
        Refusal refusal;
        int gems;
        const char* kept;
        /// Whether the saves reach the save file meanwhile, and tell nothing.
        bool savedMeanwhile;
    };
    const Case cases[] = {
        {"a damaged mirror beside a whole save file, with no room for its copy", Form::Damaged, Form::Whole, false,
         Refusal::NoRoomForTheCopy, 2, keptMirror, true},
        {"a damaged mirror beside a whole save file, in a folder that takes no write", Form::Damaged, Form::Whole,
         false, Refusal::ReadOnly, 2, keptMirror, false},
        {"a damaged save file behind a whole mirror, in a folder that takes no write", Form::Whole, Form::Damaged,
         false, Refusal::ReadOnly, 1, keptFile, false},
        {"a damaged preferences file beside a whole save file, in a folder that takes no write", Form::Absent,
         Form::Whole, true, Refusal::ReadOnly, 2, keptPreferences, false},
    };
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a disk in memory needs the administrator";
    for (const Case& test : cases) {
        const platform::MountedDisk disk(device().files.folder(), 4 << 20);
        auto damaged = lay(test.mirror, test.file, Form::Absent, test.damagedPreferences);
        if (test.mirror == Form::Damaged) {
            // A mirror cut short is as long as a save's, which is three times the size of the save file.
            platform::Preferences preferences(device().files);
            damaged[keptMirror] = bytesToHexString(std::string(200000, 'Q')).substr(0, 300001);
            preferences.setString(preferenceKey, damaged[keptMirror]);
            preferences.flush();
        }
        const std::string bytes = damaged.at(test.kept);
        const std::string_view form = test.kept == keptFile ? saveFileName : platform::Preferences::fileName;
        const auto stillThere = [&] {
            if (test.kept != keptMirror) return device().files.read(form) == bytes;
            return platform::Preferences(device().files).getString(preferenceKey) == bytes;
        };
        {
            std::optional<platform::FullDisk> full;
            if (test.refusal == Refusal::NoRoomForTheCopy) full.emplace(150000);
            if (test.refusal == Refusal::ReadOnly) disk.readOnly(true);
            restartWithoutSaving();
            EXPECT_EQ(player().gem, test.gems) << test.name;
            EXPECT_FALSE(takeSaveNews().unreadableKept) << test.name;
            player().gem = 4;
            Save();
            SaveInBackground();
            // The wipes of the developer panel and the clear button, and a cloud download.
            SDDataManager::ResetDatas();
            const bool downloaded = SaveByLeanCloudDData(bytesToHexString(saveWithGems(8)));
            if (test.kept == keptFile) EXPECT_FALSE(downloaded) << test.name;
            SDDataManager::SetupDatas();
            player().gem = 4;
            Save();
            device().files.settle();
            EXPECT_TRUE(stillThere()) << test.name;
            EXPECT_FALSE(device().files.exists(test.kept)) << test.name;
            EXPECT_EQ(takeSaveNews().failure,
                      test.savedMeanwhile ? std::nullopt : std::optional(SaveFailure::CannotWrite))
                << test.name;
            disk.readOnly(false);
        }
        if (test.savedMeanwhile) {
            restartWithoutSaving();
            EXPECT_EQ(player().gem, 4) << test.name;
        }
        // Once the folder takes it, the next save keeps it aside first, byte for byte.
        player().gem = 5;
        test.refusal == Refusal::ReadOnly ? SaveInBackground() : Save();
        device().files.settle();
        EXPECT_TRUE(device().files.exists(test.kept) && device().files.read(test.kept) == bytes) << test.name;
        restartWithoutSaving();
        EXPECT_EQ(player().gem, 5) << test.name;
        EXPECT_EQ(keptForms().size(), 1u) << test.name;
        Save();
        EXPECT_EQ(device().preferences.getString(preferenceKey), bytesToHexString(device().files.read(saveFileName)))
            << test.name;
        for (const auto& [name, kept] : keptForms()) fs::remove(device().files.path(name));
    }
}

TEST_F(UnreadableSaveTest, WhatANewGameCouldNotKeepAsideIsNeitherWipedNorWrittenOverOnceTheFolderTakesWrites) {
    struct Case {
        const char* name;
        Form mirror, file, backup;
        bool damagedPreferences;
        /// Whether the folder takes no write at the start, or only has no room for a copy of the mirror.
        bool readOnly;
    };
    const Case cases[] = {
        {"a damaged preferences file", Form::Absent, Form::Absent, Form::Absent, true, true},
        {"a damaged save file and backup", Form::Absent, Form::Damaged, Form::Damaged, false, true},
        {"a damaged mirror and save file", Form::Damaged, Form::Damaged, Form::Absent, false, false},
    };
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a disk in memory needs the administrator";
    for (const Case& test : cases) {
        const platform::MountedDisk disk(device().files.folder(), 1 << 20);
        const auto damaged = lay(test.mirror, test.file, test.backup, test.damagedPreferences);
        {
            std::optional<platform::FullDisk> full;
            if (test.readOnly) {
                disk.readOnly(true);
            } else {
                full.emplace(2);
            }
            restartWithoutSaving();
            EXPECT_TRUE(takeSaveNews().unreadableKept) << test.name;
        }
        disk.readOnly(false);
        // While the new game goes on, the folder takes writes again: a wipe, a download and the quit come to the forms.
        SDDataManager::ResetDatas();
        SaveByLeanCloudDData(bytesToHexString(saveWithGems(8)));
        device().preferences.setString("uploadRefreshTime", "20260101000000");
        FlushPreferences();
        EXPECT_EQ(keptForms(), damaged) << test.name;
        for (const auto& [name, kept] : keptForms()) fs::remove(device().files.path(name));
    }
}

TEST_F(UnreadableSaveTest, WhatANewGameCannotKeepAsideIsNeverWrittenOverAndTheGameIsSavedOnceItIsKept) {
    enum class Refusal { NoRoomForTheMirrorsCopy, ReadOnly };
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a disk in memory needs the administrator";
    for (const auto& test : inForegroundAndBackground<Refusal>({
             {"no room for a copy of the mirror", Refusal::NoRoomForTheMirrorsCopy, SaveFailure::NoRoom},
             {"a folder that takes no write", Refusal::ReadOnly, SaveFailure::CannotWrite},
         })) {
        const platform::MountedDisk disk(device().files.folder(), 1 << 20);
        const auto damaged = lay(Form::Damaged, Form::Damaged, Form::Absent, false);
        std::string log;
        const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
        {
            std::optional<platform::FullDisk> full;
            test.refusal == Refusal::ReadOnly ? disk.readOnly(true) : (void)full.emplace(2);
            restartWithoutSaving();
            const SaveNews news = takeSaveNews();
            EXPECT_TRUE(news.unreadableKept) << test.name;
            EXPECT_EQ(news.failure, test.told) << test.name;
            // The new game's saves fail, as the player has been told, and write over none of it.
            player().gem = 4;
            test.save();
            SaveBackup();
            device().files.settle();
            EXPECT_FALSE(saveOutcome()->canSaveFile()) << test.name;
            EXPECT_EQ(takeSaveNews().failure, std::nullopt) << test.name;
        }
        disk.readOnly(false);
        // The next save keeps it all aside, byte for byte, and then saves the new game.
        player().gem = 5;
        test.save();
        device().files.settle();
        EXPECT_TRUE(saveOutcome()->canSaveFile()) << test.name;
        EXPECT_EQ(keptForms(), damaged) << test.name;
        EXPECT_EQ(log.find("the store is not open"), std::string::npos) << test.name;
        restartWithoutSaving();
        EXPECT_EQ(player().gem, 5) << test.name;
        EXPECT_FALSE(takeSaveNews().unreadableKept) << test.name;
        EXPECT_EQ(keptForms(), damaged) << test.name;
        // Failing again, the saves are told again.
        {
            const platform::FullDisk full;
            player().gem = 6;
            test.save();
            device().files.settle();
        }
        EXPECT_EQ(takeSaveNews().failure, SaveFailure::NoRoom) << test.name;
    }
}

}  // namespace
}  // namespace game
