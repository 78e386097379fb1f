// Measures the game against its goals, on a late save. docs/performance.md says how to read the figures.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_format.h"
#include "engine/output/display.h"
#include "engine/output/painter.h"
#include "frame/views/panel.h"
#include "late_game.h"

namespace {

using namespace game;
using playtest::Driver;

constexpr int unbeatable = 1'000'000'000;

void report(std::string_view what, double value, std::string_view unit, std::string_view goal) {
    fmt::print("{:<48}{:>9.2f} {:<4} goal: {}\n", what, value, unit, goal);
    std::fflush(stdout);
}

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

double percentile(int samples, double share, const Action& work) {
    std::vector<double> times(samples);
    for (double& time : times) time = cpuMilliseconds(work);
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * (samples - 1))];
}

/// A line of /proc/self/status.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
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
                            std::string_view what, const Action& before = [] {}) {
        game.frame();
        report(what,
               percentile(1200, 0.99,
                          [&] {
                              before();
                              game.frame();
                          }),
               "ms", "2");
    };
    game.play("scene HomeScene\n wait 2");
    frames("frame, 99th percentile: home");

    game.play("tap leagueBtn\n tap HLLeague/bagBtn\n wait 1");
    frames("frame, 99th percentile: a full bag scrolling",
           [&game] { game.world().input().wheel({}, game.world().time().frame / 300 % 2 == 0 ? -0.1F : 0.1F); });

    bench::beginClimb(game, 97, 0);
    game.wait(3);
    frames("frame, 99th percentile: battle at x4");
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

void measureLaunch() {
    const auto launch = [](std::string_view what, std::string_view goal, auto makeGame) {
        inNewProcess([&] {
            const auto start = std::chrono::steady_clock::now();
            Display display({.offscreen = true});
            const auto running = makeGame();
            display.present(world());
            report(what, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                   "ms", goal);
        });
    };
    Assets assets(app::findAssetFolder());
    launch("launch to first frame: an empty window", "-", [&assets] { return World(assets); });
    launch("launch to first frame: the game", "1.3 x the above", [] { return Driver(); });
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        measureMemory();
        return 0;
    }
    measureLaunch();
    for (const auto measure : {measureFrames, measureOpenings, measureSaves, measureEndurance, measureMemory})
        inNewProcess(measure);
}
