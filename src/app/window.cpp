#include "app/window.h"

#include <chrono>
#include <future>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/output/audio.h"

namespace app {
namespace {

constexpr double minimisedNap = 1;

class DesktopShell final : public platform::Shell {
public:
    void openUrl(const std::string& url) override {
        if (!url.empty() && !engine::Display::openUrl(url)) engine::logWarning("cannot open " + url);
    }
    void setClipboard(const std::string& text) override { engine::Display::setClipboard(text); }
};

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

int runFrames(Game& game, engine::Display& display, const Showing& showing) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(showing.seconds);
    int drawn = 0;
    Metronome metronome;
    while (!game.quitRequested() && (showing.frames == 0 || drawn < showing.frames) &&
           (showing.seconds == 0 || std::chrono::steady_clock::now() < end)) {
        const double elapsed = metronome.awaitFrame();
        if (!display.pump(game.world())) break;
        if (display.minimised()) {
            // Nothing runs while the window is away, as on a phone in the background: time picks up where it stopped.
            display.waitForEvent(minimisedNap);
            metronome = {};
        } else {
            game.step(elapsed);
            display.present(game.world());
            if (++drawn == 1 && showing.shown) showing.shown();
        }
    }
    return drawn;
}

}  // namespace

int playInWindow(const Launch& launch, const Showing& showing) {
    const platform::SystemClock clock;
    std::optional<engine::Assets> assets;
    // Opening the window and its OpenGL context takes longest, so the game is built meanwhile. Nothing of it draws or
    // runs a frame before the window is there.
    auto built = std::async(std::launch::async, [&] {
        assets.emplace(findAssetFolder());
        return std::make_unique<Game>(launch, Game::Surroundings{.assets = *assets,
                                                                 .deviceClock = clock,
                                                                 .trueClock = clock,
                                                                 .pace = platform::Answers::Pace::Background,
                                                                 .seed = static_cast<int>(std::random_device()())});
    });
    engine::Display display(showing.display);
    if (showing.hidden) display.hide();
    engine::Speaker speaker;
    const std::unique_ptr<Game> game = built.get();
    display.setIcon(assets->file("Icons/knight.png"));
    game->device().shell = std::make_unique<DesktopShell>();
    game->world().audio().connect(&speaker);
    game->world().captureScreen = [&] { return display.capturePng(game->world()); };

    const int drawn = runFrames(*game, display, showing);
    game->close();
    return drawn;
}

}  // namespace app
