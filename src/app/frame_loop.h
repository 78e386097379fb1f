#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/window.h"
#include "engine/scene/world.h"

namespace app {

/// Holds the frames to 60 a second, whatever the monitor's rate.
class Metronome {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one. The first is due at once.
    double awaitFrame() {
        // A late frame is not made up for: hurrying afterwards would speed up the animations that count frames.
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
        return std::chrono::duration<double>(due_ - std::exchange(last_, due_)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto period =
        std::chrono::round<Clock::duration>(std::chrono::duration<double>(engine::frameDuration));

    Clock::time_point last_ = Clock::now() - period;
    Clock::time_point due_ = last_;
};

/// How long a minimised window sleeps at most between two looks at its events.
inline constexpr double minimisedNap = 1;

/// Runs a game's frames on a screen (a `Display`, or a stand-in in tests) until the game or the screen ends them, or
/// the limits of `showing`. Gives the number of frames drawn.
template <class Game, class Screen>
int runFrames(Game& game, Screen& screen, const Showing& showing) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(showing.seconds);
    int drawn = 0;
    Metronome metronome;
    while (!game.quitRequested() && (showing.frames == 0 || drawn < showing.frames) &&
           (showing.seconds == 0 || std::chrono::steady_clock::now() < end)) {
        const double elapsed = metronome.awaitFrame();
        if (!screen.pump(game.world())) break;
        if (screen.minimised()) {
            // Nothing runs while the window is away, as on a phone in the background: time picks up where it stopped.
            screen.waitForEvent(minimisedNap);
            metronome = {};
        } else {
            if (showing.beforeStep) showing.beforeStep();
            // A frame recorded ahead, while the window opened, is already stepped.
            if (!screen.holdsFrameOf(game.world())) game.step(elapsed);
            screen.present(game.world());
            if (++drawn == 1 && showing.shown) showing.shown();
        }
    }
    return drawn;
}

}  // namespace app
