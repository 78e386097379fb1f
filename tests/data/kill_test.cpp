#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/rules/store/save_files.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Counts up in two records, saving after each step and then reporting it, until the process is killed.
[[noreturn]] void saveForever(int reports) {
    for (;;) {
        const int count = player().gem + 1;
        player().gem = count;
        settings().onlineTimeToday = count;
        QVRDataManager::Save();
        if (count % 3 == 0) QVRDataManager::SaveBackup();
        if (write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

using KilledWhileSaving = GameTest;

TEST_F(KilledWhileSaving, TheNextStartHasTheLastFinishedSaveOrTheOneUnderWay) {
    Random moments(1);
    for (int round = 0; round < 300; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(ends[1]);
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
        ASSERT_TRUE(found == finished || found == finished + 1)
            << found << " after " << finished << " in round " << round;
        ASSERT_EQ(settings().onlineTimeToday.get(), found);
    }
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
