/*
 * Exercises file storage, preferences and the folder lock on a real temporary folder that each
 * test gets afresh. Preferences reach the disk through Files in two ways: directly by flush, or as
 * a job from takeChanges that is handed to later and waited for with settle. Writes are expected
 * to fail for as long as a FullDisk object is in scope, so inner blocks mark the failing stretch.
 * Reopening Preferences on the same Files shows what is really on disk and not just in memory.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "platform/folder_lock.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "support/full_disk.h"

namespace platform {
namespace {

struct Storage : testing::Test {
    TemporaryFolder folder;
    // Built from folder's path, so it has to be declared after folder. The subfolders do not exist
    // yet, so the first write works only if they get created.
    Files files{folder.path() + "/not/made/yet"};
};

TEST_F(Storage, FilesKeepEveryByte) {
    std::string bytes(200'000, '\0');
    // 7 and 256 share no factor, so 256 successive bytes take on each byte value once, zeros and
    // line ends included.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    files.write("save", bytes);
    EXPECT_EQ(files.read("save"), bytes);
    // Shorter than what it replaces: a leftover tail of the old 200,000 bytes would show in the
    // read, which this time takes the full path.
    files.write("save", "short");
    EXPECT_EQ(files.read(files.path("save")), "short");

    files.remove("save");
    // Removing a file that is already gone must be quiet, whereas reading it throws.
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
    // One entry means that the failed write left no partial or temporary file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.folder()), {}), 1);
}

TEST_F(Storage, PreferencesLastOnceFlushed) {
    Preferences preferences(files);
    preferences.setString("name", "王国 \"A\"\n");
    preferences.setInt("floor", -3);
    // Setters change memory only, so a second Preferences that loads the file must not see the
    // value yet.
    EXPECT_FALSE(Preferences(files).hasKey("floor"));
    {
        const FullDisk full;
        EXPECT_THROW(preferences.flush(), FileError);
    }
    // No setter runs between the two flushes: the failed one must keep its changes pending for
    // this one to write.
    preferences.flush();

    const Preferences reopened(files);
    EXPECT_EQ(reopened.getString("name"), "王国 \"A\"\n");
    EXPECT_EQ(reopened.getInt("floor"), -3);
    // A key that holds a string counts as absent for getInt, which gives the fallback of 9.
    EXPECT_EQ(reopened.getInt("name", 9), 9);

    preferences.deleteAll();
    preferences.flush();
    EXPECT_FALSE(Preferences(files).hasKey("name"));
}

TEST_F(Storage, PreferencesAreWrittenByteForByteAsTheyAlwaysWere) {
    // How the file was written before its own writer: every reader of old files expects this layout.
    const auto formerly = [](const std::map<std::string, std::variant<int, std::string>>& values) {
        auto stored = nlohmann::json::object();
        for (const auto& [key, value] : values) std::visit([&](const auto& v) { stored[key] = v; }, value);
        // Indents by one space, keeps non-ASCII text as it is, and puts the replacement character
        // in place of invalid UTF-8 where the default handler would throw.
        return stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string mirror;
    // Adds three characters a round, 9000 in all; byte 17, for instance, gives "13-".
    for (int byte = 0; byte < 3000; ++byte)
        mirror += {"0123456789ABCDEF"[byte % 16], "0123456789ABCDEF"[byte % 7], '-'};
    // Covers an empty object, both ends of int, an empty key, control characters and UTF-8 cut off
    // inside a character. The smallest int is written as a subtraction because 2147483648 itself
    // does not fit an int.
    const std::vector<std::map<std::string, std::variant<int, std::string>>> cases = {
        {},
        {{"PlayerPrefsSaveData", mirror}},
        {{"PlayerPrefsSaveData", mirror}, {"floor", -2147483647 - 1}, {"gems", 2147483647}, {"", ""}},
        {{"name", "王国 \"A\"\n\t\\ \x01\x1f\x7f end"}, {"key \"quoted\"\b\f\r", 0}},
        {{"broken", "ab\xff\xfe cd \xe7\x8e"}, {"\xc3\x28", "x"}, {"z", "plain text, with / slashes"}},
    };
    for (const auto& values : cases) {
        Preferences preferences(files);
        // The file of the case before is still in the folder and would otherwise add its keys to
        // this one.
        preferences.deleteAll();
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value)) {
                preferences.setInt(key, *number);
            } else {
                preferences.setString(key, std::get<std::string>(value));
            }
        }
        preferences.flush();
        // The sizes 0, 1, 4, 2 and 3 all differ, so the printed size tells which case failed.
        EXPECT_EQ(files.read(Preferences::fileName), formerly(values)) << values.size();

        // The same layout when a job writes it.
        preferences.setInt("floor", 7);
        auto changed = values;
        // One case already holds "floor"; a plain insert would keep its old value.
        changed.insert_or_assign("floor", 7);
        files.later(preferences.takeChanges());
        files.settle();
        EXPECT_EQ(files.read(Preferences::fileName), formerly(changed)) << values.size();
    }
}

TEST_F(Storage, AWriteInTheBackgroundNeverUndoesALaterOne) {
    // The pause makes it likely that the job is still waiting or running when the next call on the
    // same file comes. The bytes are captured by value because the job outlives this call.
    const auto slowly = [](std::string bytes) {
        return [bytes](const Files& folder) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            folder.write("save", bytes);
        };
    };
    files.later(slowly("earlier"));
    files.write("save", "later");
    files.settle();
    EXPECT_EQ(files.read("save"), "later");

    files.later(slowly("earlier"));
    files.remove("save");
    files.settle();
    EXPECT_FALSE(files.exists("save"));

    // Jobs run in order; a job that has not started gives its place to a newer one of its kind.
    std::atomic<int> runs = 0;
    // Keeps the queue busy, so that "second" has not started when "third" arrives under the same
    // kind and replaces it. That leaves one counted run.
    files.later(slowly("first"));
    for (const char* bytes : {"second", "third"}) {
        files.later(
            [&runs, bytes](const Files& folder) {
                ++runs;
                folder.write("save", bytes);
            },
            "save");
    }
    // Reads "third" only if it runs after the job queued before it.
    files.later([](const Files& folder) { folder.write("other", folder.read("save")); });
    files.settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(files.read("save"), "third");
    EXPECT_EQ(files.read("other"), "third");
}

TEST_F(Storage, PreferencesThatABackgroundWriteLostAreWrittenByTheNextFlush) {
    Preferences preferences(files);
    preferences.setInt("floor", 3);
    preferences.flush();
    preferences.setInt("floor", 4);
    {
        const FullDisk full;
        files.later(
            [write = preferences.takeChanges()](const Files& folder) { EXPECT_THROW(write(folder), FileError); });
        // Has to stay inside the block, so that the job runs while the disk is full. The job
        // catches the error itself, and yet the flush below must know that 4 was never stored.
        files.settle();
    }
    EXPECT_EQ(Preferences(files).getInt("floor"), 3);
    preferences.flush();
    EXPECT_EQ(Preferences(files).getInt("floor"), 4);
}

TEST_F(Storage, DamagedPreferencesReadAsEmpty) {
    // Nothing at all, an object cut short, valid JSON that is not an object, and bytes that are
    // not UTF-8.
    for (const char* damaged : {"", "{\"floor\": 3", "[1]", "\xff\xfe"}) {
        files.write(Preferences::fileName, damaged);
        EXPECT_FALSE(Preferences(files).hasKey("floor")) << damaged;
    }
}

TEST_F(Storage, AFolderTakesOneGameAtATime) {
    // Held in an optional so that reset can release the lock in the middle of the test.
    std::optional<FolderLock> first(files);
    EXPECT_THROW(FolderLock{files}, FileError);
    first.reset();
    EXPECT_NO_THROW(FolderLock{files});
}

}  // namespace
}  // namespace platform
