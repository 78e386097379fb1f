/*
 * Runs a game frame by frame on clocks of its own and feeds it input. Frames run only in step,
 * which waits, taps, drags and typing all come down to; it moves both clocks, throws the problems
 * met and closes a game that asks to quit. reach waits until a target can be hit and gives the
 * point for the finger. After close the game object stays, so its world can still be read, but
 * step throws until restart puts a new game in its place.
 */
#include "playtest/driver.h"

#include <filesystem>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/output/display.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/scrolling.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int dragFrames = 12;
constexpr double restBeforeLifting = 0.3;

/// All the games of a process share the assets, and a place to draw that is opened only when a picture is wanted.
Assets& sharedAssets() {
    static Assets assets(app::findAssetFolder());
    return assets;
}

std::string capturePng(World& world) {
    // Never closed: unloading the OpenGL driver strands its allocations, which the leak checker would lay at our door.
    static auto* const display = new Display({.offscreen = true});
    return display->capturePng(world);
}

std::chrono::nanoseconds spanOf(double seconds) {
    // Rounds to the nearest, since cutting the fraction off could lose a little in every frame,
    // and the loss would add up.
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

// Members are initialised in the order of the class, so trueClock_ must stay declared before
// deviceClock_, which starts from its local time.
Driver::Driver(const Setup& setup)
    : seed_(setup.seedNumber()),
      screenSize_(setup.screenSize()),
      trueClock_(setup.start()),
      deviceClock_(trueClock_.localNow()) {
    app::Options options = setup.options;
    // Kept in a member so that restart finds the same folder. It is declared before game_ and so
    // outlives it.
    if (options.dataDir.empty()) options.dataDir = temporaryFolder_.emplace().path();
    launch_ = options.resolve();
    if (setup.adjust) setup.adjust(launch_.settings);
    start();
}

Driver::~Driver() = default;

void Driver::start() {
    game_.emplace(launch_, app::Game::Surroundings{.assets = sharedAssets(),
                                                   .deviceClock = deviceClock_,
                                                   .trueClock = trueClock_,
                                                   .pace = platform::Answers::Pace::Lockstep,
                                                   .seed = seed_});
    // Has to be cleared before the first step, which throws on a closed game.
    closed_ = false;
    world().setScreenSize(screenSize_);
    world().captureScreen = [this] { return capturePng(world()); };
    step();
}

void Driver::close() {
    // The flag is set before the closing starts, so a second call, such as a restart after a quit,
    // does nothing.
    if (std::exchange(closed_, true)) return;
    game_->close();
    throwIfProblems();
}

void Driver::restart() {
    close();
    start();
}

World& Driver::world() {
    game_->world().makeCurrent();
    return game_->world();
}

void Driver::play(const std::string& lines) {
    std::istringstream input(lines);
    Script script(input, "line", playFolder());
    runScript(*this, script);
}

void Driver::throwIfProblems() {
    std::string all;
    for (const std::string& problem : world().takeProblems()) all += cat(all.empty() ? "" : "\n", problem);
    if (!all.empty()) throw std::runtime_error(all);
}

void Driver::step() {
    if (closed_) throw std::runtime_error("the game has quit");
    advanceClock(frameDuration);
    game_->step();
    if (afterStep) afterStep();
    // Comes before the look at the quit, so a frame that both fails and asks to quit reports the
    // failure.
    throwIfProblems();
    if (game_->quitRequested()) close();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last. If the span makes 120
    // frames, that is up to 121 tests; with 0 seconds it is one test and no frame.
    for (auto frames = std::llround(seconds / frameDuration); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::wait(double seconds) {
    waitUntil([this] { return closed_; }, seconds);
}

Aim Driver::aim(const Target& target, Aimer aimer) {
    return aimScrolling(world(), target, aimer);
}

Vec2 Driver::reach(const Target& target, Aimer aimer) {
    if (closed_) throw std::runtime_error("the game has quit");
    // Kept outside the lambda so that the message can name the obstacle met on the last try.
    Aim last;
    if (waitUntil([&] { return (last = aim(target, aimer)).point.has_value(); }, patience)) return *last.point;
    throw std::runtime_error(cat(target.description(), ' ', last.obstacle));
}

void Driver::tap(const Target& target) {
    tapAt(reach(target, &Screen::aimTapAt));
}

void Driver::tapAt(Vec2 point) {
    // Down and up with no frame between, so that a target that is still sliding in cannot slip from under the finger.
    world().input().pointerDown(point);
    world().input().pointerUp(point);
    step();
}

void Driver::drag(const Target& target, Vec2 by) {
    dragFrom(reach(target, &Screen::aimAt), by, /*fling=*/false);
}

void Driver::dragFrom(Vec2 point, Vec2 by, bool fling) {
    world().input().pointerDown(point);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        wait(frameDuration);
        // Frame 6 of 12 is halfway and frame 12 is the full distance. Without the cast, the
        // integer division would give 0 until the last frame.
        world().input().pointerMove(point + by * (static_cast<float>(frame) / dragFrames));
    }
    wait(fling ? frameDuration : restBeforeLifting);
    world().input().pointerUp(point + by);
    wait(frameDuration);
}

void Driver::type(const std::string& text) {
    if (!world().input().focus()) throw std::runtime_error("no input field has the focus: tap one first");
    world().input().typeText(text);
    step();
}

void Driver::back() {
    world().input().pressKey(Key::Back);
    step();
}

void Driver::jumpToScene(const std::string& name) {
    world().scenes().load(name);
    step();
}

void Driver::advanceClock(double seconds) {
    trueClock_.advance(spanOf(seconds));
    // Both clocks gain the same span, so an earlier skew between them stays.
    skewClock(seconds);
}

void Driver::skewClock(double seconds) {
    deviceClock_.advance(spanOf(seconds));
}

void Driver::loseAndRegainFocus() {
    for (const bool focused : {false, true}) {
        world().setFocused(focused);
        // A frame runs after each change, or the game would never spend one without the focus.
        step();
    }
}

void Driver::writeScreenshot(const std::string& file) {
    // A bare file name has an empty parent path; made absolute, it gets the working folder.
    const std::filesystem::path path = std::filesystem::absolute(file);
    platform::Files(path.parent_path()).write(path.filename().string(), capturePng(world()));
    throwIfProblems();
}

}  // namespace playtest
