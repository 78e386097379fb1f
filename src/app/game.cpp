#include "app/game.h"

#include "data/rules/store/record_store.h"
#include "desktop/services/local_services.h"
#include "desktop/stand_ins.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "frame/rules/localization.h"
#include "ui/kit.h"

namespace app {
namespace {

constexpr const char* firstScene = "Logo";

std::unique_ptr<desktop::LocalServices> startServicesIfNeeded(const Launch& launch, const platform::Clock& clock) {
    const auto& [timePage, parameterServer, paymentServer, backend] = launch.settings.addresses;
    if (!timePage.empty() && !parameterServer.empty() && !paymentServer.empty() && !backend.empty()) return nullptr;
    return std::make_unique<desktop::LocalServices>(launch.settings, launch.dataFolder, clock);
}

platform::Settings servedBy(const desktop::LocalServices* services, platform::Settings settings) {
    if (services) desktop::fillAddresses(settings.addresses, services->address());
    return settings;
}

}  // namespace

Game::Game(const Launch& launch, const Surroundings& surroundings)
    : lock_(platform::Files(launch.dataFolder)),
      services_(startServicesIfNeeded(launch, surroundings.trueClock)),
      device_(servedBy(services_.get(), launch.settings), launch.dataFolder, surroundings.deviceClock,
              surroundings.pace),
      world_(surroundings.assets, surroundings.seed) {
    world_.provide(device_);
    ui::install([](std::string_view key) { return game::T(key); });
    desktop::installStandIns(device_);
    // A window builds the game while it opens; the texts are better read then than in the first frame.
    game::readTexts();
    world_.scenes().load(firstScene);
}

Game::~Game() = default;

void Game::step(double realSeconds) {
    world_.makeCurrent();
    device_.answers.deliver([](const auto& answer) { engine::guarded("an outside answer", answer); });
    world_.step(realSeconds);
}

void Game::close() {
    world_.makeCurrent();
    world_.setPaused(true);
    world_.announceQuit();
    if (game::QVRDataManager::isOpen()) game::QVRDataManager::Save();
    try {
        device_.preferences.flush();
    } catch (const platform::FileError& error) {
        // A full or read-only folder keeps the preferences that it last took, and the game still leaves.
        engine::logError(error.what());
    }
}

}  // namespace app
