#include "app/window.h"

#include <cmath>
#include <future>
#include <optional>
#include <random>

#include "app/frame_loop.h"
#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/output/audio.h"
#include "engine/output/fonts.h"
#include "engine/output/painter.h"

namespace app {
namespace {

class DesktopShell final : public platform::Shell {
public:
    void openUrl(const std::string& url) override {
        if (!url.empty() && !engine::Display::openUrl(url)) engine::logWarning("cannot open " + url);
    }
    void setClipboard(const std::string& text) override { engine::Display::setClipboard(text); }
};

}  // namespace

int playInWindow(const Launch& launch, const Showing& showing) {
    const platform::SystemClock clock;
    std::optional<engine::Assets> assets;
    std::optional<engine::DrawList> firstFrame;
    // Opening the window and its OpenGL context takes longest, so the game is built meanwhile, and its first frame
    // stepped and recorded: laying it out and rasterising its glyphs needs no OpenGL. Only drawing waits for the
    // window.
    auto built = std::async(std::launch::async, [&] {
        assets.emplace(findAssetFolder());
        assets->fonts().openFaces();
        auto game = std::make_unique<Game>(launch, Game::Surroundings{.assets = *assets,
                                                                      .deviceClock = clock,
                                                                      .trueClock = clock,
                                                                      .pace = platform::Answers::Pace::Background,
                                                                      .seed = static_cast<int>(std::random_device()()),
                                                                      .serveLater = true});
        game->device().shell = std::make_unique<DesktopShell>();
        if (!showing.hidden) {
            // At the size asked for. A window that the desktop makes smaller records its first frame again.
            const engine::Vec2 size = showing.display.size;
            game->world().setScreenSize({std::round(size.x), std::round(size.y)});
            game->step();
            firstFrame.emplace().record(game->world());
        }
        return game;
    });
    engine::Display display(showing.display);
    if (showing.hidden) display.hide();
    // Declared before the game, whose sound it must outlive.
    std::optional<engine::Speaker> speaker;
    const std::unique_ptr<Game> game = built.get();
    if (firstFrame) display.holdFrame(*std::move(firstFrame));
    game->world().captureScreen = [&] { return display.capturePng(game->world()); };

    // What the first frame does not need waits until it is on screen: the local services, the icon, and the sound
    // card with the sound library. The logo is silent.
    Showing later = showing;
    later.shown = [&] {
        if (showing.shown) showing.shown();
        game->serve();
        display.setIcon(assets->file("Icons/knight.png"));
        game->world().audio().connect(&speaker.emplace());
    };
    const int drawn = runFrames(*game, display, later);
    game->close();
    return drawn;
}

}  // namespace app
