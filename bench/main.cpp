// Measures the game against its goals, on a late save. docs/performance.md says how to read the figures.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "app/window.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "data/rules/data_manager.h"
#include "data/rules/store/record_store.h"
#include "data/rules/store/save_files.h"
#include "data/rules/store/save_format.h"
#include "engine/output/display.h"
#include "engine/output/painter.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "frame/views/panel.h"
#include "late_game.h"
#include "platform/temporary_folder.h"
#include "report.h"
#include "window.h"

namespace {

using namespace game;
using namespace bench;
using playtest::Driver;

constexpr int unbeatable = 1'000'000'000;

/// The thread's own time, so that a busy machine does not change the figures much.
double cpuMilliseconds(const Action& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Of the runs of the work that begin while `counts` holds, which it may stop doing for a while.
double percentile(
    int samples, double share, const Action& work, const std::function<bool()>& counts = [] { return true; }) {
    std::vector<double> times;
    for (int run = 0; std::ssize(times) < samples && run < samples * 100; ++run) {
        const bool counted = counts();
        const double time = cpuMilliseconds(work);
        if (counted) times.push_back(time);
    }
    if (times.empty()) throw std::runtime_error("no run to count");
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

/// Memory peaks and cold starts mean something only in a process of their own.
void inNewProcess(const Action& work) {
    if (fork() == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    if (int status = 0; wait(&status) < 0 || status != 0) std::exit(EXIT_FAILURE);
}

struct LateGame : Driver {
    LateGame() : Driver({.options = {.language = "en"}}) { bench::prepareLateGame(*this); }

    /// Everything that a frame costs before the graphics driver.
    void frame() {
        step();
        list.record(world());
    }

    DrawList list;
};

void measureFrames() {
    LateGame game;
    const auto frames = [&game](
                            std::string_view what, const Action& before = [] {},
                            const std::function<bool()>& counts = [] { return true; }) {
        game.frame();
        report(what,
               percentile(
                   1200, 0.99,
                   [&] {
                       before();
                       game.frame();
                   },
                   counts),
               "ms", "2");
    };
    game.play("scene HomeScene\n wait 2");
    frames("frame, 99th percentile: home");

    game.play("tap leagueBtn\n tap HLLeague/bagBtn\n wait 1");
    frames("frame, 99th percentile: a full bag scrolling",
           [&game] { game.world().input().wheel({}, game.world().time().frame / 300 % 2 == 0 ? -0.1F : 0.1F); });

    // Only the frames of six knights against a full field of five count: fights thin out, and the climb goes on to
    // floors that may draw fewer.
    bench::beginClimb(game, 97, 0);
    game.wait(3);
    frames(
        "frame, 99th percentile: six against five at x4", [] {},
        [] {
            const SDGameController* controller = SDGameController::Instance();
            const SDBattleManager* battle = controller ? controller->_battleManager.get() : nullptr;
            return battle && battle->remainingHeroUnits.size() == 6 && battle->remainingEnermyUnits.size() == 5;
        });
}

void measureOpenings() {
    LateGame game;
    for (const char* scene : {"HomeScene", "GameScene"}) {
        bench::beginClimb(game, 1, 0);
        report(cat("building ", scene), cpuMilliseconds([&] { game.jumpToScene(scene); }), "ms", "100");
    }
    std::pair<double, std::string> slowest;
    for (const std::string button : {"gameStartBtn", "forgeBtn", "merchantBtn", "kingdomBtn", "templeShortcut",
                                     "signUpBtn", "achieveBtn", "topBar/storeBtn", "rebornStoreBtn", "HLLeague/hireBtn",
                                     "HLLeague/knightBtn", "HLLeague/bagBtn", "HLLeague/trainBtn"}) {
        game.play(button.starts_with("HLLeague") ? "scene HomeScene\n wait 1\n tap leagueBtn\n wait 1"
                                                 : "scene HomeScene\n wait 1");
        const double time = cpuMilliseconds([&] {
            game.play("tap " + button);
            game.frame();
        });
        slowest = std::max(slowest, {time, button});
    }
    report("opening the heaviest panel: " + slowest.second, slowest.first, "ms", "16");
}

void measureSaves() {
    const LateGame game;
    const std::string bytes = encodeSave(QVRDataManager::ModifiedData());
    std::ofstream("build/late-save.bytes", std::ios::binary) << bytes;
    report(cat("encoding a save of ", bytes.size() / 1024, " KiB"),
           percentile(41, 0.5, [] { encodeSave(QVRDataManager::ModifiedData()); }), "ms", "-");
    report("decoding it", percentile(41, 0.5, [&bytes] { decodeSave(bytes); }), "ms", "-");
}

/// The main thread's wall times of 21 saves, the disk's wait included where the save waits for it: the median and the
/// slowest. A frame saves in the background; a save on pause or quit is on the disk when it returns.
void reportSaves(std::string_view what, std::string_view goal) {
    const auto times = [](const Action& save) {
        std::vector<double> times;
        for (int run = 0; run < 21; ++run) {
            ++player().gem;
            const double start = monotonicMilliseconds();
            save();
            times.push_back(monotonicMilliseconds() - start);
            device().files.settle();
        }
        std::ranges::sort(times);
        return times;
    };
    const auto inFrame = times(QVRDataManager::SaveInBackground);
    report(cat("saving in a frame, median: ", what), inFrame[inFrame.size() / 2], "ms", goal);
    report(cat("saving in a frame, slowest of 21: ", what), inFrame.back(), "ms", goal);
    const auto waiting = times(QVRDataManager::Save);
    report(cat("saving on pause, to the disk, median: ", what), waiting[waiting.size() / 2], "ms", "-");
}

void measureSaving() {
    LateGame game;
    reportSaves("the late game", "4");
    // Past the eleventh life's last chapter, as a player some lives further on.
    player().dimension = 20;
    bench::beginClimb(game, player().newBestLevel, unbeatable);
    if (!game.waitUntil([] { return gameManager().currentLevel > 2000; }, 36'000))
        throw std::runtime_error("the climb to floor 2,000 stalled");
    game.play("scene HomeScene\n wait 1");
    reportSaves("at floor 2,000", "8");
}

void measureEndurance() {
    LateGame game;
    const auto climb = [&game](int runs) {
        for (; runs > 0; --runs) {
            bench::beginClimb(game, 101, unbeatable);
            if (!game.waitUntil([] { return gameManager().currentLevel > 120; }, 3600))
                throw std::runtime_error("the climb stalled");
            game.play("scene HomeScene\n wait 1");
        }
    };
    climb(2);
    const double memory = megabytes("VmRSS:");
    const double began = game.world().time().real;
    const double time = cpuMilliseconds([&] { climb(50); });
    report("battle with no display", (game.world().time().real - began) * 1000 / time, "x", "100 x real time");
    report("growth over 1,000 floors and 100 scene switches", megabytes("VmRSS:") - memory, "MB", "flat");
    // What the first thousand floors grow by may be the allocator keeping what it was given once; a leak goes on.
    const double later = megabytes("VmRSS:");
    climb(50);
    report("growth over the next 1,000 floors and 100 more", megabytes("VmRSS:") - later, "MB", "flat");
}

void measureMemory() {
    LateGame game;
    Display display({.offscreen = true});
    const auto show = [&] {
        for (int second = 0; second < 10; ++second) {
            game.wait(1);
            display.capturePng(game.world());
        }
    };
    game.jumpToScene("HomeScene");
    show();
    report("peak memory: home", megabytes("VmHWM:"), "MB", "200");
    bench::beginClimbAsPlayed(97, 0);
    show();
    report("peak memory: home, then battle", megabytes("VmHWM:"), "MB", "200");
}

std::string sizeText(engine::Vec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

/// "WIDTHxHEIGHT" in pixels, each from 100 to 10,000.
std::optional<engine::Vec2> sizeOf(const std::string& text) {
    int width = 0;
    int height = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') return std::nullopt;
    if (std::min(width, height) < 100 || std::max(width, height) > 10'000) return std::nullopt;
    return engine::Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// Runs a program afresh, and gives its first line of output.
std::string output(const std::vector<std::string>& command) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string line;
    for (char byte = 0; !failed && read(pipe[0], &byte, 1) == 1 && byte != '\n';) line += byte;
    close(pipe[0]);
    if (int status = 0; failed || waitpid(child, &status, 0) < 0 || status != 0 || line.empty())
        throw std::runtime_error("cannot run " + command[0]);
    return line;
}

/// The milliseconds from starting a program until the moment of its first frame, which it prints.
double timeToFirstFrame(const std::vector<std::string>& command) {
    const double start = monotonicMilliseconds();
    return std::stod(output(command)) - start;
}

/// Both start as new processes, paying what any program pays. Each start of the game is paired with a start of the
/// empty window just before or after it, in turn, so that the two meet the machine in the same state. The median of
/// the pairs' ratios moves far less from run to run than the ratio of the two best starts, which two lucky starts
/// decide; both are given.
void measureLaunch() {
    const std::string folder = programFolder();
    constexpr int pairs = 15;
    std::vector<double> empty;
    std::vector<double> game;
    std::vector<double> ratios;
    const auto startEmpty = [&] { empty.push_back(timeToFirstFrame({folder + "/empty-window"})); };
    const auto startGame = [&] { game.push_back(timeToFirstFrame({folder + "/bench", "launch"})); };
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            startEmpty();
            startGame();
        } else {
            startGame();
            startEmpty();
        }
        ratios.push_back(game.back() / empty.back());
    }
    std::ranges::sort(ratios);
    report("launch to first frame: an empty window, best", std::ranges::min(empty), "ms", "-");
    report("launch to first frame: the game's logo, best", std::ranges::min(game), "ms", "1.3 x the above");
    report("launch: the game over the window, median pair", ratios[pairs / 2], "x", "1.3");
}

/// The whole process's CPU milliseconds so far.
double processMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// The game's own loop with its window minimised: prints the frames drawn and the CPU milliseconds that the whole
/// process used over that many seconds, once its start is well behind it.
void playMinimised(double seconds) {
    constexpr auto settle = std::chrono::seconds(2);
    const platform::TemporaryFolder folder;
    double used = 0;
    // A thread of its own reads the clock while the loop sleeps in its window's events; it costs nothing in between.
    std::thread meter([&] {
        std::this_thread::sleep_for(settle);
        const double from = processMilliseconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        used = processMilliseconds() - from;
    });
    const int drawn = app::playInWindow(app::Options{.dataDir = folder.path()}.resolve(),
                                        {.display = {.offscreen = true},
                                         .hidden = true,
                                         .seconds = std::chrono::duration<double>(settle).count() + seconds + 1});
    meter.join();
    fmt::print("{} {:.3f}\n", drawn, used);
    std::fflush(stdout);
}

/// Measured in a process of its own, so that nothing else the bench did is in its CPU.
void measureMinimised() {
    constexpr double seconds = 5;
    const std::string printed = output({programFolder() + "/bench", "minimised", fmt::format("{}", seconds)});
    int drawn = 0;
    double used = 0;
    std::istringstream(printed) >> drawn >> used;
    report("minimised window: frames drawn", drawn, "", "0");
    report("minimised window: CPU per second", used / seconds, "ms", "near 0");
}

/// The game as a player starts it for the first time, off screen, until its first frame is shown.
void launchGame() {
    const platform::TemporaryFolder folder;
    app::playInWindow(app::Options{.dataDir = folder.path()}.resolve(),
                      {.display = {.offscreen = true}, .frames = 1, .shown = [] {
                           fmt::print("{:.3f}\n", monotonicMilliseconds());
                           std::fflush(stdout);
                       }});
}

/// The game's own loop in a real window of that size, idle on a late game at the title and at home, and, unless only
/// those are asked for, in the panels over home.
void measureIdle(engine::Vec2 size, bool panels) {
    const platform::TemporaryFolder folder;
    inNewProcess([&] {
        Driver game({.options = {.language = "en", .dataDir = folder.path()}});
        bench::prepareLateGame(game);
        game.play("save");
        game.close();
    });
    const auto cores = [&](std::vector<std::string> command) {
        command.insert(command.begin(), {programFolder() + "/bench", "idle", sizeText(size), folder.path()});
        return std::stod(output(command));
    };
    report("window: CPU idle at the title", cores({"Open"}), "cores", "below the peers' (docs/performance.md)");
    report("window: CPU idle at home", cores({"HomeScene"}), "cores", "below the peers' (docs/performance.md)");
    if (!panels) return;
    report("window: CPU idle, guild hall", cores({"HomeScene", "leagueBtn"}), "cores", "1");
    report("window: CPU idle, bag", cores({"HomeScene", "leagueBtn", "HLLeague/bagBtn"}), "cores", "1");
    report("window: CPU idle, knights list", cores({"HomeScene", "leagueBtn", "HLLeague/knightBtn"}), "cores", "1");
    report("window: CPU idle, hire board", cores({"HomeScene", "leagueBtn", "HLLeague/hireBtn"}), "cores", "1");
    report("window: CPU idle, floor choice", cores({"HomeScene", "gameStartBtn"}), "cores", "1");
}

/// The machine as the bench sees it, since the figures depend on it.
void describeMachine() {
    std::ifstream cpus("/proc/cpuinfo");
    std::string model;
    std::string speed;
    int cores = 0;
    for (std::string line; std::getline(cpus, line);) {
        const std::size_t colon = line.find(": ");
        const std::string value = colon == std::string::npos ? "" : line.substr(colon + 2);
        if (line.starts_with("processor")) ++cores;
        if (line.starts_with("model name") && model.empty()) model = value;
        if (line.starts_with("cpu MHz") && speed.empty()) speed = value.substr(0, value.find('.'));
    }
    std::string load;
    std::getline(std::ifstream("/proc/loadavg") >> std::ws, load);
    fmt::print("machine: {} at {} MHz, {} cores; load average {}\n", model, speed, cores,
               load.substr(0, load.find(' ', 10)));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "launch") return launchGame(), EXIT_SUCCESS;
    if (arguments.size() == 2 && arguments[0] == "minimised")
        return playMinimised(std::stod(arguments[1])), EXIT_SUCCESS;
    if (arguments.size() >= 4 && arguments[0] == "idle" && sizeOf(arguments[1]))
        return bench::idleInWindow(*sizeOf(arguments[1]), arguments[2], arguments[3],
                                   {arguments.begin() + 4, arguments.end()});
    bool window = false;
    bool onlyWindow = false;
    bool onlyIdle = false;
    std::optional<engine::Vec2> size = engine::Vec2{canvasWidth, canvasHeight};
    std::optional<double> climb;
    for (std::size_t at = 0; at < arguments.size() && size; ++at) {
        const std::string& argument = arguments[at];
        const bool valued = at + 1 < arguments.size();
        if (argument == "--window") {
            window = true;
        } else if (argument == "--only-window") {
            onlyWindow = true;
        } else if (argument == "--only-idle") {
            onlyIdle = true;
        } else if (argument == "--size" && valued) {
            size = sizeOf(arguments[++at]);
        } else if (argument == "--climb" && valued) {
            char* end = nullptr;
            climb = std::strtod(arguments[++at].c_str(), &end);
            if (*end != 0 || !(*climb > 0)) size.reset();
        } else {
            size.reset();
        }
    }
    if (!size || onlyWindow + onlyIdle + climb.has_value() > 1 || (!window && (onlyWindow || onlyIdle || climb))) {
        fmt::print(stderr,
                   "usage: bench [--window [--only-window | --only-idle | --climb SECONDS]] [--size WIDTHxHEIGHT]\n");
        return EXIT_FAILURE;
    }
    describeMachine();
    if (climb) return inNewProcess([&] { bench::measureClimb(*size, *climb); }), EXIT_SUCCESS;
    if (onlyIdle) return measureIdle(*size, false), EXIT_SUCCESS;
    if (onlyWindow)
        return inNewProcess([&] { bench::measureWindowFrames(*size); }), measureIdle(*size, true), EXIT_SUCCESS;
    measureLaunch();
    measureMinimised();
    for (const auto measure :
         {measureFrames, measureOpenings, measureSaves, measureSaving, measureEndurance, measureMemory})
        inNewProcess(measure);
    if (!window) {
        fmt::print("window: left out, since the bench was given no window display (./run bench gives one)\n");
        return EXIT_SUCCESS;
    }
    inNewProcess([&] { bench::measureWindowFrames(*size); });
    measureIdle(*size, true);
}
