#include "window.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/window.h"
#include "battle/views/scene/field.h"
#include "data/rules/data_manager.h"
#include "engine/core/strings.h"
#include "engine/output/display.h"
#include "engine/output/painter.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "frame/rules/game_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "late_game.h"
#include "playtest/screen.h"
#include "playtest/scrolling.h"
#include "report.h"

namespace bench {
namespace {

using namespace game;
using engine::cat;

constexpr int unbeatable = 1'000'000'000;
constexpr double framePeriod = 1000 * engine::frameDuration;
/// A frame slower than this, two frames' time, holds back the one after it too: the goal of every worst frame.
constexpr double slowFrame = 33;

void sleepFor(double milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
}

/// The battle's backdrop, which changes every ten floors; -1 outside a battle.
int sceneryShown(engine::World& world) {
    if (world.scenes().activeName() != "GameScene") return -1;
    return battle::sceneryIndex(gameManager().gameType, gameManager().currentLevel);
}

/// The late game in a real window, its frames held to 60 a second as the game's loop holds them. A frame's time runs
/// from the end of the wait before it to the end of its present: the events, the step, recording, drawing, and the
/// driver's work until the picture is handed over.
class Windowed {
public:
    struct Frame {
        double milliseconds;
        std::string scene;
        int scenery;
        /// Drawn while the new scene's pictures were made ready under the loading screen's black, which is still.
        bool covered;
        /// Pictures drawn before they were ready, less sharp or not at all.
        int missing;
    };

    /// The second after a tap that opens a panel.
    struct Opening {
        double worst;
        /// Frames that drew a picture before it was ready.
        int framesMissing;
    };

    /// Where a stretch of frames begins.
    struct Mark {
        std::size_t frame;
        double wall;
        double cpu;
    };

    struct Stretch {
        int frames = 0;
        double p99 = 0;
        double worst = 0;
        /// Those that took longer than two frames' time, so that the one after was shown late.
        int slow = 0;
        double framesPerSecond = 0;
        double cores = 0;
    };

    /// Asks the desktop for a window of that size; one that does not fit is made smaller, and the world follows it.
    explicit Windowed(engine::Vec2 size) : display_({.title = "Quillmarch", .size = size}) {
        game.world().setScreenSize(size);
        prepareLateGame(game);
        game.afterStep = [this] { present(); };
        begun_ = due_ = monotonicMilliseconds();
    }

    Mark mark() const { return {frames_.size(), monotonicMilliseconds(), processCpuMilliseconds()}; }

    Stretch since(const Mark& from) const {
        std::vector<double> times;
        for (auto frame = frames_.begin() + static_cast<std::ptrdiff_t>(from.frame); frame != frames_.end(); ++frame)
            times.push_back(frame->milliseconds);
        if (times.empty()) throw std::runtime_error("no frame was shown");
        std::ranges::sort(times);
        const double wall = monotonicMilliseconds() - from.wall;
        return {.frames = static_cast<int>(times.size()),
                .p99 = times[static_cast<std::size_t>(0.99 * static_cast<double>(times.size() - 1))],
                .worst = times.back(),
                .slow = static_cast<int>(std::ranges::count_if(times, [](double time) { return time > slowFrame; })),
                .framesPerSecond = static_cast<double>(times.size()) * 1000 / wall,
                .cores = (processCpuMilliseconds() - from.cpu) / wall};
    }

    /// The worst frame of the second after the tap that opens it, and how many frames of it lacked a picture; with
    /// those of the drags that first bring the button into sight, if it lies out of it in a list.
    Opening opening(const std::string& button) {
        const Mark from = mark();
        dragIntoSight(button);
        game.tap({button});
        game.wait(1);
        const auto first = frames_.begin() + static_cast<std::ptrdiff_t>(from.frame);
        return {since(from).worst, static_cast<int>(std::count_if(
                                       first, frames_.end(), [](const Frame& frame) { return frame.missing > 0; }))};
    }

    /// The worst frame of the scene's first second, once the loading screen's black, which is still while the scene
    /// is built and its pictures are made ready under it, begins to fade.
    double worstStart(const std::string& scene, const Action& load) {
        load();
        if (!game.waitUntil([&] { return !frames_.empty() && frames_.back().scene == scene && frames_.back().covered; },
                            60) ||
            !game.waitUntil([&] { return !frames_.back().covered; }, 60))
            throw std::runtime_error(scene + " did not come");
        const std::size_t first = frames_.size() - 1;
        game.wait(1);
        return worstFrom(first);
    }

    /// Climbs until the floor passes `lastFloor`, and gives the worst frame of the two seconds after each change of
    /// backdrop.
    std::vector<double> worstOnNewAreas(int lastFloor) {
        const std::size_t first = frames_.size();
        if (!game.waitUntil([&] { return gameManager().currentLevel > lastFloor; }, 3600))
            throw std::runtime_error("the climb stalled");
        std::vector<double> worst;
        for (std::size_t frame = first + 1; frame < frames_.size(); ++frame) {
            if (frames_[frame].scenery == frames_[frame - 1].scenery || frames_[frame].scenery < 0) continue;
            const std::size_t end = std::min(frames_.size(), frame + 120);
            double slowest = 0;
            for (std::size_t later = frame; later < end; ++later)
                slowest = std::max(slowest, frames_[later].milliseconds);
            worst.push_back(slowest);
        }
        return worst;
    }

    playtest::Driver game{{.options = {.language = "en"}}};

private:
    /// Drags the list that holds the button, over frames as a finger does, until the button can be tapped: rather than
    /// jumping it there, which would show at once what no list moving by itself brings in so soon.
    void dragIntoSight(const std::string& button) {
        constexpr int mostStrokes = 12;
        constexpr float stroke = 300;
        constexpr int strokeFrames = 12;
        for (int strokes = 0; strokes < mostStrokes; ++strokes) {
            const playtest::Screen screen(game.world());
            const std::vector<engine::Node*> found = screen.find({button});
            if (found.empty() || std::ranges::any_of(found, [&](engine::Node* node) {
                    return screen.aimTapAt(*node).point.has_value();
                }))
                return;
            const engine::Node& target = *found.front();
            const engine::Node* view = target.parent();
            while (view && !(view->get<engine::ScrollView>() && view->get<engine::ScrollView>()->draggable))
                view = view->parent();
            if (!view) return;
            const std::optional<engine::Vec2> finger = screen.aimAt(*view).point;
            if (!finger) return;
            // The content moves with the finger, so the finger goes the other way from where the button lies.
            const engine::Vec2 away = view->worldRect().centre() - target.worldRect().centre();
            const engine::ScrollView& list = *view->get<engine::ScrollView>();
            const engine::Vec2 along{list.axes() == engine::Axes::Vertical ? 0 : away.x,
                                     list.axes() == engine::Axes::Horizontal ? 0 : away.y};
            if (along.length() < 1) return;
            const engine::Vec2 by = along * (std::min(stroke, along.length()) / along.length());
            engine::Input& input = game.world().input();
            input.pointerDown(*finger);
            game.step();
            for (int frame = 1; frame <= strokeFrames; ++frame) {
                input.pointerMove(*finger + by * (static_cast<float>(frame) / strokeFrames));
                game.step();
            }
            // A finger that stops before it lifts leaves the list to glide only a little further.
            game.wait(0.1);
            input.pointerUp(*finger + by);
            game.wait(0.3);
        }
    }

    double worstFrom(std::size_t first) const {
        double worst = 0;
        for (std::size_t frame = first; frame < frames_.size(); ++frame)
            worst = std::max(worst, frames_[frame].milliseconds);
        return worst;
    }

    void present() {
        engine::World& world = game.world();
        display_.present(world);
        const double now = monotonicMilliseconds();
        frames_.push_back({now - begun_, world.scenes().activeName(), sceneryShown(world),
                           world.state<engine::PicturesAhead>().underCover, display_.picturesMissing()});
        // A late frame is not made up for, as in the game's own loop.
        due_ = std::max(due_ + framePeriod, now);
        sleepFor(due_ - now);
        begun_ = monotonicMilliseconds();
        display_.pump(world);
    }

    engine::Display display_;
    std::vector<Frame> frames_;
    double begun_ = 0;
    double due_ = 0;
};

void reportOpening(std::string_view panel, const Windowed::Opening& opening) {
    report(cat("window: worst frame, ", panel, " opening"), opening.worst, "ms", "33");
    report(cat("window: frames missing a picture, ", panel, " opening"), opening.framesMissing, "", "0");
}

void reportStretch(std::string_view screen, const Windowed::Stretch& stretch) {
    report(cat("window: 99th percentile frame, ", screen), stretch.p99, "ms", "16.7");
    report(cat("window: worst frame, ", screen), stretch.worst, "ms", "33");
    report(cat("window: CPU, ", screen), stretch.cores, "cores", "1");
}

}  // namespace

void measureWindowFrames(engine::Vec2 size) {
    Windowed window(size);
    playtest::Driver& game = window.game;

    report("window: worst frame, home starting",
           window.worstStart("HomeScene", [] { SLLoadingSceneController::LoadScene("HomeScene"); }), "ms", "33");
    const engine::Vec2 shown = game.world().screenSize();
    fmt::print("window: {} x {} pixels, under a window manager\n", shown.x, shown.y);
    game.wait(1);
    auto from = window.mark();
    game.wait(3);
    reportStretch("home", window.since(from));

    reportOpening("guild hall", window.opening("leagueBtn"));
    from = window.mark();
    game.wait(3);
    reportStretch("guild hall", window.since(from));

    reportOpening("bag", window.opening("HLLeague/bagBtn"));
    from = window.mark();
    for (int frame = 0; frame < 300; ++frame) {
        game.world().input().wheel({}, frame / 150 % 2 == 0 ? -0.1F : 0.1F);
        game.step();
    }
    const Windowed::Stretch bag = window.since(from);
    reportStretch("bag scrolling", bag);
    report("window: frames a second, bag scrolling", bag.framesPerSecond, "", "60");

    game.play("tap closeBtn\n wait 1");
    reportOpening("knights list", window.opening("HLLeague/knightBtn"));
    from = window.mark();
    game.wait(3);
    reportStretch("knights list", window.since(from));

    game.play("tap closeBtn\n wait 1\n tap closeBtn\n wait 1");
    reportOpening("floor choice", window.opening("gameStartBtn"));
    from = window.mark();
    game.wait(3);
    reportStretch("floor choice", window.since(from));
    report("window: peak memory, home and its panels", megabytes("VmHWM:"), "MB", "200");

    report("window: worst frame, battle at x4 starting",
           window.worstStart("GameScene", [] { beginClimbAsPlayed(97, 0); }), "ms", "33");
    from = window.mark();
    game.wait(10);
    reportStretch("battle at x4", window.since(from));

    window.worstStart("GameScene", [] { beginClimbAsPlayed(99, unbeatable); });
    const std::vector<double> areas = window.worstOnNewAreas(111);
    report(fmt::format("window: worst frame, {} new areas at x4", areas.size()),
           areas.empty() ? 0 : std::ranges::max(areas), "ms", "33");
    report("window: peak memory, then battles", megabytes("VmHWM:"), "MB", "200");

    // Every panel of the late game once, each over home or the panel it opens from, for the peak and for what each
    // shows as it comes in.
    Windowed::Opening worst{};
    std::string worstPanel;
    for (const std::string button :
         {"gameStartBtn", "chapterSelectBtn", "forgeBtn", "merchantBtn", "kingdomBtn", "templeShortcut", "signUpBtn",
          "achieveBtn", "topBar/storeBtn", "rebornStoreBtn", "HLLeague/hireBtn", "HLLeague/knightBtn",
          "HLLeague/bagBtn", "HLLeague/trainBtn"}) {
        game.play("scene HomeScene\n wait 1");
        if (button.starts_with("HLLeague")) game.play("tap leagueBtn\n wait 1");
        if (button == "chapterSelectBtn") game.play("tap gameStartBtn\n wait 1");
        const Windowed::Opening opened = window.opening(button);
        if (opened.framesMissing > worst.framesMissing || worstPanel.empty()) worstPanel = button;
        worst = {std::max(worst.worst, opened.worst), std::max(worst.framesMissing, opened.framesMissing)};
    }
    report("window: worst frame, every panel opening", worst.worst, "ms", "33");
    report(cat("window: frames missing a picture, every panel opening (most: ", worstPanel, ")"), worst.framesMissing,
           "", "0");
    report("window: peak memory, then every panel", megabytes("VmHWM:"), "MB", "200");
}

void measureClimb(engine::Vec2 size, double seconds) {
    Windowed window(size);
    playtest::Driver& game = window.game;
    report("window: worst frame, battle at x4 starting",
           window.worstStart("GameScene", [] { beginClimbAsPlayed(99, unbeatable); }), "ms", "33");
    const engine::Vec2 shown = game.world().screenSize();
    const int firstFloor = gameManager().currentLevel;
    const auto from = window.mark();
    game.wait(seconds);
    if (game.world().scenes().activeName() != "GameScene") throw std::runtime_error("the climb left its battle");
    const Windowed::Stretch climb = window.since(from);
    fmt::print("climb: {} x {} pixels, floors {} to {}, {} frames\n", shown.x, shown.y, firstFloor,
               gameManager().currentLevel, climb.frames);
    report("climb: frames a second", climb.framesPerSecond, "", "60");
    report("climb: 99th percentile frame", climb.p99, "ms", "16.7");
    report("climb: worst frame", climb.worst, "ms", "33");
    report("climb: frames over 33 ms", climb.slow, "", "0");
    report("climb: CPU", climb.cores, "cores", "1");
}

int idleInWindow(engine::Vec2 size, const std::string& folder, const std::string& scene,
                 const std::vector<std::string>& taps) {
    constexpr double settle = 2000;
    constexpr double measured = 5000;
    std::atomic<bool> ready = false;
    std::atomic<bool> ended = false;
    std::atomic<bool> done = false;
    std::thread watcher([&] {
        while (!ready) sleepFor(20);
        if (ended) return;
        sleepFor(settle);
        const double wall = monotonicMilliseconds();
        const double cpu = processCpuMilliseconds();
        sleepFor(measured);
        fmt::print("{:.4f}\n", (processCpuMilliseconds() - cpu) / (monotonicMilliseconds() - wall));
        std::fflush(stdout);
        done = true;
    });
    // Goes straight to the scene, waits a second there, and taps its way on, each tap once its target can be reached.
    std::size_t tapped = 0;
    double arrived = -1;
    const int frames = app::playInWindow(
        app::Options{.language = "en", .dataDir = folder}.resolve(),
        {.display = {.title = "Quillmarch", .size = size}, .seconds = 60, .beforeStep = [&] {
             engine::World& world = engine::world();
             if (done) return world.requestQuit();
             if (arrived < 0) {
                 world.scenes().load(scene);
                 arrived = 0;
             } else if (arrived == 0 && world.scenes().activeName() == scene) {
                 arrived = monotonicMilliseconds();
             } else if (arrived > 0 && tapped < taps.size() && monotonicMilliseconds() > arrived + 1000) {
                 const playtest::Aim aim = playtest::aimScrolling(world, {taps[tapped]}, &playtest::Screen::aimTapAt);
                 if (!aim.point) return;
                 world.input().pointerDown(*aim.point);
                 world.input().pointerUp(*aim.point);
                 arrived = monotonicMilliseconds();
                 ++tapped;
             } else if (arrived > 0 && tapped == taps.size() && monotonicMilliseconds() > arrived + 1000) {
                 ready = true;
             }
         }});
    ended = true;
    ready = true;
    watcher.join();
    return frames > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace bench
