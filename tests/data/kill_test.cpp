#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_files.h"
#include "data/rules/store/save_format.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace game {
namespace {

/// How the game under the kills saves.
struct Saving {
    void (*save)();
    /// Every this many counts it waits for the folder's thread; 0 for a save that has reached the disk when it returns.
    int settledEvery = 0;
};

/// Counts up in two records, saving after each step and then reporting it, until the process is killed.
[[noreturn]] void saveForever(const Saving& saving, int reports) {
    for (;;) {
        const int count = player().gem + 1;
        player().gem = count;
        settings().onlineTimeToday = count;
        saving.save();
        if (count % 3 == 0) QVRDataManager::SaveBackup();
        if (saving.settledEvery > 0 && count % saving.settledEvery == 0) device().files.settle();
        if (write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

/// Kills the child at a random moment once it has reported its first save, after which it spends all its time saving
/// however slow the machine is, and gives the last count that it reported; 0 when it reported none.
int killAtRandomWhileSaving(pid_t child, int reports, Random& moments) {
    int finished = 0;
    const bool reported = read(reports, &finished, sizeof finished) == sizeof finished;
    EXPECT_TRUE(reported) << "the child reported no save";
    if (reported) usleep(moments.range(0, 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports, &finished, sizeof finished) > 0) {
    }
    ::close(reports);
    return finished;
}

/// The count in a saved form, whose two records must agree; -1 when the form is damaged.
int countIn(const char* name) {
    try {
        const QVRItems items = decodeSave(device().files.read(name));
        const int count = std::get<int>(items.at(QVRItemKeys::Player_playerData).at("gem"));
        return std::get<int>(items.at(QVRItemKeys::Setting_settings).at("onlineTimeToday")) == count ? count : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

class KilledWhileSaving : public GameTest {
protected:
    /// Kills a game 300 times while it saves. Each next start finds the two records alike, and a count no older than
    /// the last that surely reached the disk, nor than the one found at the start before, nor newer than the one under
    /// way.
    void killWhileSaving(const Saving& saving) {
        Random moments(1);
        int started = 0;
        for (int round = 0; round < 300; ++round) {
            std::array<int, 2> ends{};
            ASSERT_EQ(pipe(ends.data()), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) saveForever(saving, ends[1]);
            ::close(ends[1]);
            const int finished = killAtRandomWhileSaving(child, ends[0], moments);
            ASSERT_GT(finished, 0);

            restartWithoutSaving();
            const int found = player().gem;
            const int landed = saving.settledEvery > 0 ? finished - finished % saving.settledEvery : finished;
            ASSERT_TRUE(found >= std::max(landed, started) && found <= finished + 1)
                << found << " after " << finished << " in round " << round;
            ASSERT_EQ(settings().onlineTimeToday.get(), found);
            started = found;

            // The start reads the mirror first, which hides the forms behind it: each must be whole on its own. The
            // save file is written before its mirror, and the backup after the save that it copies.
            ASSERT_TRUE(!device().files.exists(platform::Preferences::fileName) ||
                        device().preferences.hasKey(QVRDataManager::preferenceKey))
                << "damaged preferences in round " << round;
            if (found == 0) continue;
            const int file = countIn(QVRDataManager::saveFileName);
            ASSERT_TRUE(file >= found && file <= finished + 1) << file << " in the file in round " << round;
            if (device().files.exists(QVRDataManager::backupFileName)) {
                const int backup = countIn(QVRDataManager::backupFileName);
                ASSERT_TRUE(backup >= 0 && backup <= file) << backup << " in the backup in round " << round;
            }
        }
    }
};

TEST_F(KilledWhileSaving, TheNextStartHasTheLastFinishedSaveOrTheOneUnderWay) {
    killWhileSaving({QVRDataManager::Save});
}

// Every gem change and the minute's autosave save so.
TEST_F(KilledWhileSaving, SavesInTheBackgroundLeaveAWholeSaveThatNeverGoesBackInTime) {
    killWhileSaving({QVRDataManager::SaveInBackground, 50});
}

// While the start could not keep a damaged mirror aside, no save writes over it, however it is cut short; the saves
// reach the file meanwhile, and the first save that has room keeps the mirror.
TEST_F(KilledWhileSaving, AMirrorThatCouldNotBeKeptAsideOutlivesEveryKill) {
    // Longer than the mirror of the state that the game saves, which would fit where it does not.
    const std::string damaged = bytesToHexString(std::string(200000, 'Q'));
    QVRDataManager::Save();
    device().preferences.setString(QVRDataManager::preferenceKey, damaged);
    device().preferences.flush();
    const auto mirrorIn = [] { return platform::Preferences(device().files).getString(QVRDataManager::preferenceKey); };
    Random moments(2);
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Room for the save file and a new mirror, but not for a copy of the damaged one.
            const platform::FullDisk full(damaged.size() * 2 / 3);
            restartWithoutSaving();
            saveForever({round % 2 == 0 ? QVRDataManager::Save : QVRDataManager::SaveInBackground, 1}, ends[1]);
        }
        ::close(ends[1]);
        const int finished = killAtRandomWhileSaving(child, ends[0], moments);
        ASSERT_GT(finished, 0);

        ASSERT_TRUE(mirrorIn() == damaged) << "the mirror was written over in round " << round;
        ASSERT_FALSE(device().files.exists("PlayerPrefsSaveData.unreadable")) << round;
        const int file = countIn(QVRDataManager::saveFileName);
        ASSERT_TRUE(file >= finished && file <= finished + 1) << file << " after " << finished << " in round " << round;
    }
    restartWithoutSaving();
    EXPECT_TRUE(device().files.read("PlayerPrefsSaveData.unreadable") == damaged);
    EXPECT_GE(player().gem, 1);
}

/// The saved forms that a folder takes. A folder standing where a form's draft goes refuses that form alone.
struct Room {
    const char* name;
    bool file, mirror, backup;
    /// Whether the next start finds what was saved in it: only a save whose file or mirror reached the disk counts.
    bool kept;
};

constexpr Room rooms[] = {
    {"None", false, false, false, false},
    {"TheFileOnly", true, false, false, true},
    // A save that cannot write its file stops there, as it always has.
    {"TheMirrorOnly", false, true, false, false},
    {"Both", true, true, false, true},
    // A failed save writes no backup.
    {"TheBackupOnly", false, false, true, false},
};

struct SaveInARoom {
    Room room;
    bool inTheBackground;
    /// Whether the game quits, saving once more in the same room, or is killed.
    bool quits;
};

void PrintTo(const SaveInARoom& save, std::ostream* out) {
    *out << save.room.name << (save.inTheBackground ? ", in the background" : ", in the foreground")
         << (save.quits ? ", then quit" : ", then killed");
}

class FullFolder : public GameTest, public testing::WithParamInterface<SaveInARoom> {
protected:
    void save() const {
        GetParam().inTheBackground ? QVRDataManager::SaveInBackground() : QVRDataManager::Save();
        QVRDataManager::SaveBackup();
        device().files.settle();
    }

    static int gemsIn(const char* name) {
        return std::get<int>(decodeSave(device().files.read(name)).at(QVRItemKeys::Player_playerData).at("gem"));
    }

    /// While it lives, the folder refuses the forms that have no room.
    class Refusing {
    public:
        explicit Refusing(const Room& room) {
            const std::pair<std::string_view, bool> forms[] = {{QVRDataManager::saveFileName, room.file},
                                                               {platform::Preferences::fileName, room.mirror},
                                                               {QVRDataManager::backupFileName, room.backup}};
            for (const auto& [name, fits] : forms) {
                if (!fits) std::filesystem::create_directory(drafts_.emplace_back(device().files.path(name) + ".tmp"));
            }
        }
        ~Refusing() {
            for (const std::string& draft : drafts_) std::filesystem::remove(draft);
        }

    private:
        std::vector<std::string> drafts_;
    };
};

TEST_P(FullFolder, TheNextStartHasTheNewestSaveThatReachedTheDiskWhole) {
    player().gem = 5;
    save();
    // The saves that follow are numbered after those that the start finds.
    restartWithoutSaving();
    {
        const Refusing refusing(GetParam().room);
        player().gem = 6;
        save();
        if (GetParam().quits) QVRDataManager::Save();
    }
    restartWithoutSaving();
    EXPECT_EQ(player().gem.get(), GetParam().room.kept ? 6 : 5);
    EXPECT_EQ(gemsIn(QVRDataManager::backupFileName), 5);

    // And once there is room again, every form takes the next save.
    player().gem = 7;
    save();
    restartWithoutSaving();
    EXPECT_EQ(player().gem.get(), 7);
    EXPECT_EQ(gemsIn(QVRDataManager::saveFileName), 7);
    EXPECT_EQ(gemsIn(QVRDataManager::backupFileName), 7);
}

std::vector<SaveInARoom> savesInRooms() {
    std::vector<SaveInARoom> saves;
    for (const Room& room : rooms) {
        for (const bool inTheBackground : {false, true}) {
            for (const bool quits : {false, true}) saves.push_back({room, inTheBackground, quits});
        }
    }
    return saves;
}

INSTANTIATE_TEST_SUITE_P(Rooms, FullFolder, testing::ValuesIn(savesInRooms()), [](const auto& info) {
    const SaveInARoom& save = info.param;
    return std::string(save.room.name) + (save.inTheBackground ? "InTheBackground" : "InTheForeground") +
           (save.quits ? "ThenQuit" : "ThenKilled");
});

}  // namespace
}  // namespace game
