#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

/// Counts what the loop asks of the game.
struct Stepped {
    std::vector<double> steps;

    bool quitRequested() const { return false; }
    int world() const { return 0; }
    void step(double seconds) { steps.push_back(seconds); }
};

/// A window that is minimised while `away` pumps run, after `shownFirst` of them. With `heldFirst`, it holds the
/// world's first frame, recorded ahead.
struct Window {
    int shownFirst = 0;
    int away = 0;
    bool heldFirst = false;
    int pumps = 0;
    int waits = 0;
    int presents = 0;

    bool pump(int /*world*/) { return ++pumps <= 12; }
    bool minimised() const { return pumps > shownFirst && pumps <= shownFirst + away; }
    void waitForEvent(double /*seconds*/) {
        ++waits;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    bool holdsFrameOf(int /*world*/) const { return heldFirst && presents == 0; }
    void present(int /*world*/) { ++presents; }
};

TEST(FrameLoop, AMinimisedWindowDrawsNothingAndTimeResumesWhereItStopped) {
    Stepped game;
    Window window{.shownFirst = 3, .away = 4};
    EXPECT_EQ(runFrames(game, window, {}), 8);
    EXPECT_EQ(window.waits, 4);
    EXPECT_EQ(window.presents, 8);
    ASSERT_EQ(game.steps.size(), 8U);
    // The 120 ms spent minimised are not handed to the game: its first frame back is one frame long.
    EXPECT_LT(game.steps.at(3), 2 * engine::frameDuration);
    for (const double seconds : game.steps) EXPECT_GT(seconds, 0);
}

TEST(FrameLoop, StopsAfterTheFramesAskedForWithoutCountingMinimisedOnes) {
    Stepped game;
    Window window{.shownFirst = 1, .away = 3};
    int shown = 0;
    EXPECT_EQ(runFrames(game, window, {.frames = 2, .shown = [&] { ++shown; }}), 2);
    EXPECT_EQ(window.pumps, 5);
    EXPECT_EQ(shown, 1);
}

TEST(FrameLoop, AFrameHeldAheadIsShownWithoutAStepOfItsOwn) {
    Stepped game;
    Window window{.shownFirst = 12, .heldFirst = true};
    int shown = 0;
    EXPECT_EQ(runFrames(game, window, {.frames = 3, .shown = [&] { ++shown; }}), 3);
    EXPECT_EQ(window.presents, 3);
    EXPECT_EQ(shown, 1);
    // The first frame was stepped ahead: the game is stepped for the second and the third only.
    EXPECT_EQ(game.steps.size(), 2U);
}

}  // namespace
}  // namespace app
