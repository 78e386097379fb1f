#include "app/game.h"

#include "data/rules/store/record_store.h"
#include "data/rules/store/save_files.h"
#include "data/views/save_notice.h"
#include "desktop/local_services.h"
#include "desktop/stand_ins.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "frame/rules/localization.h"
#include "ui/kit.h"

namespace app {
namespace {

constexpr const char* firstScene = "Logo";

}  // namespace

Game::Game(const Launch& launch, const Surroundings& surroundings)
    : lock_(platform::Files(launch.dataFolder)),
      launch_(launch),
      trueClock_(surroundings.trueClock),
      device_(launch.settings, launch.dataFolder, surroundings.deviceClock, surroundings.pace),
      world_(surroundings.assets, surroundings.seed) {
    if (!surroundings.serveLater) serve();
    world_.provide(device_);
    ui::install([](std::string_view key) { return game::T(key); });
    desktop::installStandIns(device_);
    // A window builds the game while it opens; the texts are better read then than in the first frame.
    game::readTexts();
    // Whatever scene is up, the player hears at once that their save is in trouble.
    game::SaveNotice::Instance();
    world_.scenes().load(firstScene);
}

Game::~Game() = default;

void Game::serve() {
    const auto& [timePage, parameterServer, paymentServer, backend] = launch_.settings.addresses;
    if (services_ || (!timePage.empty() && !parameterServer.empty() && !paymentServer.empty() && !backend.empty())) {
        return;
    }
    services_ = desktop::startLocalServices(launch_.settings, launch_.dataFolder, trueClock_);
    desktop::fillAddresses(device_.settings, *services_);
}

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
        game::QVRDataManager::FlushPreferences();
    } catch (const platform::FileError& error) {
        // A full or read-only folder keeps the preferences that it last took, and the game still leaves.
        engine::logError(error.what());
    }
}

}  // namespace app
