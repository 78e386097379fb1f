/*
 * Builds a game from a device and a world, and takes both down and builds them again for a
 * restart. The folder and the clock outlive each pair, so files and time carry over.
 */
#include "support/game_test.h"

#include <cmath>

#include "data/rules/data_gateway.h"
#include "data/rules/store/save_files.h"
#include "engine/core/assets.h"
#include "frame/rules/game_manager.h"

namespace game {
namespace {

Assets& sharedAssets() {
    static Assets assets("build/assets");
    return assets;
}

platform::LocalTime toLocalTime(DateTime time) {
    return platform::LocalTime(std::chrono::seconds(time.unixSeconds()));
}

}  // namespace

GameTest::GameTest() : clock(toLocalTime({2019, 6, 3, 12})) {
    launch();
}

GameTest::~GameTest() {
    close();
}

void GameTest::launch() {
    device_ = std::make_unique<platform::Device>(launchSettings, folder_.path(), clock);
    world_ = std::make_unique<World>(sharedAssets());
    world_->provide(*device_);
    gameManager();
    DataGateway::Instance();
    world_->step(0);
}

void GameTest::close() {
    if (!world_) return;
    for (const std::string& problem : world_->problems()) ADD_FAILURE() << problem;
    // The world goes before the device that it was provided with.
    world_.reset();
    device_.reset();
}

void GameTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Rounded up, so that the clock never falls behind the frames: 1/60 s would count as
        // 16,666,667 ns.
        clock.advance(std::chrono::ceil<std::chrono::nanoseconds>(std::chrono::duration<double>(frameDuration)));
        device_->answers.deliver();
        world_->step();
    }
}

void GameTest::runFor(double realSeconds) {
    // A part of a frame counts as a whole one: with frames of 0.02 s, 0.05 s would take 3.
    step(static_cast<int>(std::ceil(realSeconds / frameDuration)));
}

void GameTest::setClock(DateTime localTime) {
    clock.set(toLocalTime(localTime));
}

void GameTest::restart() {
    QVRDataManager::Save();
    restartWithoutSaving();
}

void GameTest::restartWithoutSaving() {
    close();
    launch();
}

void GameTest::restartFromSave(const std::string& bytes) {
    device_->preferences.deleteKey(QVRDataManager::preferenceKey);
    device_->preferences.flush();
    device_->files.write(QVRDataManager::saveFileName, bytes);
    // Not restart(), which would first save the running game over what was just prepared.
    restartWithoutSaving();
}

}  // namespace game
