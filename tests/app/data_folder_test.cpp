#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "data/rules/store/save_files.h"
#include "data/rules/store/save_format.h"
#include "engine/core/log.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "playtest/driver.h"
#include "support/full_disk.h"
#include "support/mounted_disk.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Reaches a fight from home, and changes the save that the game writes when it leaves. A game saved in a fight goes
/// back into it from the block.
std::string playAndChangeTheSave(int gems, bool savedInAFight = false) {
    return std::string("scene HomeScene\n tap gameStartBtn\n tap block1\n") +
           (savedInAFight ? "" : "until fightBtn\n tap fightBtn\n") + "wait 20\n set playerData gem " +
           std::to_string(gems) + "\n save";
}

/// From an empty folder: the opening up to the tutorial's first fight, won, and back home.
constexpr const char* playTheFirstFight = R"(
    include steps/first-start.play
    include steps/hire-chain.play
    keep-tapping enemies/optionSign playerData maxPassLevel == 2
    tap homeBtn
    until HomeScene/topBar)";

/// How a folder refuses what the game writes.
enum class Refusal {
    NothingFits,
    /// The save file fits, but not the copy of it in the preferences.
    OnlyTheSaveFits,
    ReadOnly,
};

struct FolderState {
    const char* name;
    Refusal refusal;
    /// A save with 5 gems and a knight to fight with, or nothing at all.
    bool saved;
    /// The gems that the next start finds: the change to 6, made in a fight, lasts whenever the save file fits.
    int gemsKept = 5;
};

const FolderState folderStates[] = {
    {"FullWithASave", Refusal::NothingFits, true},  {"AllButFullWithASave", Refusal::OnlyTheSaveFits, true, 6},
    {"ReadOnlyWithASave", Refusal::ReadOnly, true}, {"ReadOnlyAndEmpty", Refusal::ReadOnly, false},
    {"FullAndEmpty", Refusal::NothingFits, false},
};

/// Runs `play` in a child process that may read the folder but not write to it, and fails when it throws.
void playOnReadOnly(const std::string& folder, const std::function<void()>& play) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(folder, fs::perms(0555));
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        // Permissions do not bind the administrator.
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        std::string failure;
        try {
            play();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (write(ends[1], failure.data(), failure.size()) < 0) _exit(2);
        // Quickly, since leak checking needs rights that a process loses with its user.
        _exit(failure.empty() ? 0 : 1);
    }
    ::close(ends[1]);
    std::string failure;
    std::array<char, 512> chunk{};
    for (ssize_t count = 0; (count = read(ends[0], chunk.data(), chunk.size())) > 0;)
        failure.append(chunk.data(), count);
    ::close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(folder, fs::perms(0700));
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0700) : fs::perms(0600));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << failure;
}

struct DataFolder : testing::TestWithParam<FolderState> {
    playtest::Setup setup() const { return {.options = {.language = "en", .dataDir = folder.path()}}; }

    /// Starts, fights and quits while the folder refuses what the game writes. The first save that fails tells the
    /// player why, and no later one tells it again, or its window would stand in the way of the taps. A save whose file
    /// fits tells nothing.
    void playRefused(std::size_t saveSize) const {
        const auto play = [this] {
            Driver game(setup());
            if (GetParam().saved) game.play("get playerData gem == 5");
            const bool readOnly = GetParam().refusal == Refusal::ReadOnly;
            // A save of a state that the folder already holds writes nothing.
            game.play("set settings onlineTimeToday 1\n save");
            if (GetParam().refusal == Refusal::OnlyTheSaveFits) {
                // The next start takes the save file, being the later save: the progress is saved.
                game.play("expect not \"Progress not saved\"");
            } else {
                game.play(std::string("expect \"Progress not saved\"\n expect \"") +
                          (readOnly ? "The game cannot write to its save folder" : "Your device has no room left") +
                          "\"\n tap PopoutConfirm/okayButton");
            }
            game.play(GetParam().saved ? playAndChangeTheSave(6) : playTheFirstFight);
            game.close();
        };
        if (GetParam().refusal == Refusal::ReadOnly) return playOnReadOnly(folder.path(), play);
        const platform::FullDisk full(GetParam().refusal == Refusal::NothingFits ? rlim_t{8} : rlim_t{saveSize * 2});
        EXPECT_NO_THROW(play());
    }

    platform::TemporaryFolder folder;
};

TEST_P(DataFolder, TheGameStartsFightsAndQuitsAndLosesNothing) {
    std::size_t saveSize = 0;
    if (GetParam().saved) {
        Driver game(setup());
        game.play("include steps/settled-home.play\n knight 1 3\n set playerData gem 5\n scene HomeScene\n save");
        saveSize = game.device().files.read(game::QVRDataManager::saveFileName).size();
    }
    playRefused(saveSize);

    Driver game(setup());
    if (!GetParam().saved) return game.play("include steps/first-start.play");
    game.play("get playerData gem == " + std::to_string(GetParam().gemsKept));
    game.play(playAndChangeTheSave(7, GetParam().gemsKept == 6));
    game.restart();
    game.play("get playerData gem == 7");
}

INSTANTIATE_TEST_SUITE_P(Refusing, DataFolder, testing::ValuesIn(folderStates),
                         [](const auto& info) { return info.param.name; });

/// A late game's save on a disk of 3 MB, as a phone's that is all but full: the save file takes about 95 KB, its mirror
/// in the preferences 285 KB.
class NearlyFullDisk : public testing::Test {
protected:
    void SetUp() override {
        if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a disk in memory needs the administrator";
        disk.emplace(3 << 20);
        Driver game(setup());
        game.play("include steps/late-game.play\n set playerData gem 1000\n save");
    }

    playtest::Setup setup() const { return {.options = {.language = "en", .dataDir = disk->folder() + "/game"}}; }
    std::string path(const char* name) const { return disk->folder() + "/game/" + name; }

    std::optional<platform::MountedDisk> disk;
};

TEST_F(NearlyFullDisk, APurchaseThatReachesTheSaveFileIsNotToldAsLostAndOneThatDoesNotIs) {
    disk->fill(150 << 10);
    {
        Driver game(setup());
        game.play(R"(
            scene HomeScene
            tap topBar/storeBtn
            tap okayButton
            clock 900
            tap topBar/storeBtn
            tap gem50/buyBtn
            tap TestPurchase/payBtn
            wait 1
            expect not "Progress not saved"
            tap okayButton
            get playerData gem == 1120)");
        // The minute's saves reach the file too, and tell nothing either.
        game.play("set playerData gem 1121\n wait 62\n expect not \"Progress not saved\"");

        // A save that the disk cannot take at all is told.
        disk->fill(0);
        game.play(R"(
            set playerData gem 1122
            save
            expect "Progress not saved"
            expect "Your device has no room left, so your progress is not being saved."
            tap PopoutConfirm/okayButton)");
        game.close();
    }
    disk->makeRoom();
    Driver game(setup());
    game.play("get playerData gem == 1121\n expect not \"Progress not saved\"");
}

TEST_F(NearlyFullDisk, AMirrorThatCouldNotBeKeptAsideIsKeptBeforeAnythingIsWrittenOverIt) {
    std::string damaged;
    {
        platform::Preferences preferences(platform::Files(disk->folder() + "/game"));
        const std::string mirror = preferences.getString(game::QVRDataManager::preferenceKey);
        ASSERT_GT(mirror.size(), 200000u);
        damaged = mirror.substr(0, mirror.size() / 2);
        preferences.setString(game::QVRDataManager::preferenceKey, damaged);
        preferences.flush();
    }
    // No room for a copy of the damaged mirror, which is half as long as a whole one.
    disk->fill(100 << 10);
    std::string log;
    {
        const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
        Driver game(setup());
        // Room for the save file beside what the running game holds, but still not for the copy.
        disk->fill(120 << 10);
        game.play(
            "get playerData gem == 1000\n set playerData gem 1010\n save\n wait 1\n expect not \"Progress not saved\"");
        EXPECT_EQ(platform::Preferences(game.device().files).getString(game::QVRDataManager::preferenceKey), damaged);

        // Once there is room, the next save keeps it aside before it writes the preferences.
        disk->makeRoom();
        game.play("set playerData gem 1011\n save");
        game.close();
    }
    EXPECT_NE(log.find("could not keep an unreadable save aside"), std::string::npos);
    EXPECT_EQ(platform::Files(disk->folder()).read(path("PlayerPrefsSaveData.unreadable")), damaged);
    Driver game(setup());
    game.play("get playerData gem == 1011\n expect not \"Save could not be read\"");
    EXPECT_TRUE(game.device().preferences.getString(game::QVRDataManager::preferenceKey) ==
                game::bytesToHexString(game.device().files.read(game::QVRDataManager::saveFileName)));
}

TEST_F(NearlyFullDisk, ANewGameOverAnUnreadableSaveIsSavedOnceTheFolderTakesWrites) {
    const platform::Files folder(disk->folder() + "/game");
    const std::string file = folder.read(game::QVRDataManager::saveFileName);
    const std::string preferences = folder.read(platform::Preferences::fileName);
    struct Case {
        const char* name;
        bool readOnly;
        const char* told;
    };
    const Case cases[] = {
        {"a full disk", false, "Free up some space and the game will save again by itself."},
        {"a folder that takes no write", true, "The game will keep trying as you play."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both forms cut to half, the preferences' text whole as a file: nothing loads and a new game begins.
        for (const auto& entry : fs::directory_iterator(folder.folder())) {
            if (entry.path().filename().string().starts_with("qvr_mod_data") ||
                entry.path().extension().string().starts_with(".unreadable")) {
                fs::remove(entry.path());
            }
        }
        folder.write(platform::Preferences::fileName, preferences);
        std::string mirror;
        {
            platform::Preferences written(folder);
            mirror = written.getString(game::QVRDataManager::preferenceKey);
            mirror.resize(mirror.size() / 2);
            written.setString(game::QVRDataManager::preferenceKey, mirror);
            written.flush();
        }
        const std::string damaged = file.substr(0, file.size() / 2);
        folder.write(game::QVRDataManager::saveFileName, damaged);
        test.readOnly ? disk->readOnly(true) : disk->fill(0);
        {
            Driver game(setup());
            game.play(std::string(R"(
                expect "Save could not be read"
                tap PopoutConfirm/okayButton
                expect not "Save could not be read"
                expect "Progress not saved"
                expect ")") +
                      test.told + "\"\n tap PopoutConfirm/okayButton");
            test.readOnly ? disk->readOnly(false) : disk->makeRoom();
            game.play("set playerData gem 777\n save\n wait 130\n expect not \"Progress not saved\"");
            game.close();
        }
        Driver game(setup());
        game.play("get playerData gem == 777\n expect not \"Save could not be read\"");
        EXPECT_EQ(folder.read("qvr_mod_data.bytes.unreadable"), damaged) << test.name;
        EXPECT_EQ(folder.read("PlayerPrefsSaveData.unreadable"), mirror) << test.name;
    }
}

TEST(UnreadableSave, APreferencesFileThatANewGameCouldNotKeepAsideOutlivesTheGame) {
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a disk in memory needs the administrator";
    const platform::MountedDisk disk(1 << 20);
    const std::string damaged = "{\"PlayerPrefsSaveData\": \"0A-F";
    platform::Files(disk.folder()).write(platform::Preferences::fileName, damaged);
    disk.readOnly(true);
    {
        Driver game({.options = {.language = "en", .dataDir = disk.folder()}});
        game.play("expect \"Save could not be read\"");
        // The folder takes writes again while the new game is played, as a cooldown's time reaches the preferences.
        disk.readOnly(false);
        game.device().preferences.setString("uploadRefreshTime", "20260101000000");
        game.close();
    }
    const platform::Files folder(disk.folder());
    const std::string kept = std::string(platform::Preferences::fileName) + ".unreadable";
    EXPECT_TRUE((folder.exists(kept) && folder.read(kept) == damaged) ||
                folder.read(platform::Preferences::fileName) == damaged);
}

TEST(UnreadableSave, IsToldOverTheOpeningKeptAsideAndANewGameBegins) {
    const platform::TemporaryFolder folder;
    const std::string damaged = "not a save";
    platform::Files(folder.path()).write(game::QVRDataManager::saveFileName, damaged);
    Driver game({.options = {.language = "en", .dataDir = folder.path()}});
    // On the maker's logo, and still there once the opening has taken its place.
    game.play(R"(
        expect "Save could not be read"
        until begin/pic
        expect "Your saved game could not be read, so a new game begins."
        tap PopoutConfirm/okayButton
        include steps/first-start.play)");
    game.restart();
    game.play("get playerData kingdomName == Avalon\n expect not \"Save could not be read\"");
    EXPECT_EQ(game.device().files.read("qvr_mod_data.bytes.unreadable"), damaged);
}

TEST(FullFolderStandIns, ThePhonesOwnServicesGoOn) {
    Driver game;
    const platform::FullDisk full;
    EXPECT_NO_THROW(game.device().gameServices->reportScore(99, "tower"));
}

}  // namespace
}  // namespace playtest
