#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "platform/temporary_folder.h"
#include "playtest/screen.h"
#include "playtest/setup.h"

namespace playtest {

/// Plays the real game with no display, on virtual time. Whatever fails throws std::runtime_error, and so does any
/// error that the engine caught or any resource that it missed.
///
///     playtest::Driver game({.options = {.language = "en"}});
///     game.play("include new-game.play\n tap storeBtn\n expect \"Merchant\"");
class Driver {
public:
    /// How long, in virtual seconds, a target is given to come out of a transition.
    static constexpr double patience = 2;

    /// Starts the game and runs its first frame.
    explicit Driver(const Setup& setup = {});
    ~Driver();

    /// Runs script lines. The files that they include are looked for in tests/play/.
    void play(const std::string& lines);

    void tap(const Target& target);
    void tapAt(engine::Vec2 point);
    /// By canvas units, y up. The finger rests before it lifts, so a list is not flung.
    void drag(const Target& target, engine::Vec2 by);
    void dragFrom(engine::Vec2 point, engine::Vec2 by, bool fling);
    void type(const std::string& text);
    void back();

    void step();
    /// Ends early when the game quits.
    void wait(double seconds);
    /// Runs frames until `condition` holds. False when `seconds` pass first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    bool shows(const Target& target) { return !screen().find(target).empty(); }

    /// Loads a scene at once, without the loading screen.
    void jumpToScene(const std::string& name);
    /// Moves the device's clock and the services' together.
    void advanceClock(double seconds);
    /// Moves the device's clock alone.
    void skewClock(double seconds);
    void loseAndRegainFocus();
    /// Closes the game, if it has not quit, and starts it again on the same folder.
    void restart();
    void close();

    Screen screen() { return Screen(world()); }
    void writeScreenshot(const std::string& file);
    void throwIfProblems();

    bool hasQuit() const { return closed_; }
    int seed() const { return seed_; }
    /// Also makes it the current world, for tests that drive two games.
    engine::World& world();
    platform::Device& device() { return game_->device(); }

    /// Called after every step, for a tool that shows each frame on a screen as the game goes.
    std::function<void()> afterStep;

private:
    using Aimer = Aim (Screen::*)(const engine::Node&) const;

    void start();
    Aim aim(const Target& target, Aimer aimer);
    engine::Vec2 reach(const Target& target, Aimer aimer);

    std::optional<platform::TemporaryFolder> temporaryFolder_;
    app::Launch launch_;
    int seed_;
    engine::Vec2 screenSize_;
    platform::VirtualClock trueClock_;
    platform::VirtualClock deviceClock_;
    std::optional<app::Game> game_;
    bool closed_ = false;
};

}  // namespace playtest
