#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/folder_lock.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "support/full_disk.h"

namespace platform {
namespace {

struct Storage : testing::Test {
    TemporaryFolder folder;
    Files files{folder.path() + "/not/made/yet"};
};

TEST_F(Storage, FilesKeepEveryByte) {
    std::string bytes(200'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    files.write("save", bytes);
    EXPECT_EQ(files.read("save"), bytes);
    files.write("save", "short");
    EXPECT_EQ(files.read(files.path("save")), "short");

    files.remove("save");
    files.remove("save");
    EXPECT_FALSE(files.exists("save"));
    EXPECT_THROW(files.read("save"), FileError);
}

TEST_F(Storage, AFullDiskIsReportedAndLeavesTheOldContentWhole) {
    files.write("save", "old");
    {
        const FullDisk full;
        EXPECT_THROW(files.write("save", "far more than there is room for"), FileError);
    }
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.folder()), {}), 1);
}

TEST_F(Storage, PreferencesLastOnceFlushed) {
    Preferences preferences(files);
    preferences.setString("name", "王国 \"A\"\n");
    preferences.setInt("floor", -3);
    EXPECT_FALSE(Preferences(files).hasKey("floor"));
    {
        const FullDisk full;
        EXPECT_THROW(preferences.flush(), FileError);
    }
    preferences.flush();

    const Preferences reopened(files);
    EXPECT_EQ(reopened.getString("name"), "王国 \"A\"\n");
    EXPECT_EQ(reopened.getInt("floor"), -3);
    EXPECT_EQ(reopened.getInt("name", 9), 9);

    preferences.deleteAll();
    preferences.flush();
    EXPECT_FALSE(Preferences(files).hasKey("name"));
}

TEST_F(Storage, DamagedPreferencesReadAsEmpty) {
    for (const char* damaged : {"", "{\"floor\": 3", "[1]", "\xff\xfe"}) {
        files.write(Preferences::fileName, damaged);
        EXPECT_FALSE(Preferences(files).hasKey("floor")) << damaged;
    }
}

TEST_F(Storage, AFolderTakesOneGameAtATime) {
    std::optional<FolderLock> first(files);
    EXPECT_THROW(FolderLock{files}, FileError);
    first.reset();
    EXPECT_NO_THROW(FolderLock{files});
}

}  // namespace
}  // namespace platform
