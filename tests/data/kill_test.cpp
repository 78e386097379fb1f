#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <exception>
#include <variant>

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

            // After the first report the child spends all its time saving, however slow the machine is.
            int finished = 0;
            ASSERT_EQ(read(ends[0], &finished, sizeof finished), sizeof finished);
            usleep(moments.range(0, 20000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            while (read(ends[0], &finished, sizeof finished) > 0) {
            }
            ::close(ends[0]);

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

using FullFolder = GameTest;

TEST_F(FullFolder, KeepsTheLastSaveThatFitAndSavesAgainOnceThereIsRoom) {
    player().gem = 5;
    QVRDataManager::Save();
    QVRDataManager::SaveBackup();
    const auto saveSize = static_cast<rlim_t>(device().files.read(QVRDataManager::saveFileName).size());
    // Nothing fits, and then the save file alone, without the copy of it in the preferences.
    for (const rlim_t room : {rlim_t{8}, saveSize + 64}) {
        {
            const platform::FullDisk full(room);
            player().gem = 6;
            QVRDataManager::Save();
            QVRDataManager::SaveBackup();
        }
        restartWithoutSaving();
        EXPECT_EQ(player().gem.get(), 5) << room;
    }

    player().gem = 7;
    QVRDataManager::Save();
    restartWithoutSaving();
    EXPECT_EQ(player().gem.get(), 7);
}

}  // namespace
}  // namespace game
