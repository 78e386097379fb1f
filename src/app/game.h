#pragma once

#include <memory>

#include "app/options.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/folder_lock.h"

namespace desktop {
class LocalServices;
}

namespace app {

/// One running game: a device with its stand-ins, and a world on it. It neither draws nor keeps time, so the window,
/// the tools and the tests all run this same thing. To restart, close it and make a new one on the same folder.
class Game {
public:
    /// All of it must outlive the game.
    struct Surroundings {
        engine::Assets& assets;
        const platform::Clock& deviceClock;
        /// What the local services go by. The player may have set the device's clock to something else.
        const platform::Clock& trueClock;
        platform::Answers::Pace pace;
        int seed;
        /// Leaves the local services for `serve` to start. A window starts them once its first frame is on screen,
        /// which sends no request: their library would otherwise be loaded while the window opens, and slow it.
        bool serveLater = false;
    };

    /// Throws std::runtime_error when the folder is taken or cannot be used.
    Game(const Launch& launch, const Surroundings& surroundings);
    ~Game();

    /// Starts the local services for the addresses that the launch leaves empty, unless they run already. Throws
    /// std::runtime_error when they cannot start.
    void serve();
    /// Delivers the outside answers, then runs one frame.
    void step(double realSeconds = engine::frameDuration);
    bool quitRequested() const { return device_.quitRequested || world_.quitRequested(); }
    /// Leaves the way a phone's application does, and saves. Destroying a game without this is like killing it.
    void close();

    engine::World& world() { return world_; }
    platform::Device& device() { return device_; }

private:
    platform::FolderLock lock_;
    Launch launch_;
    const platform::Clock& trueClock_;
    /// Outlives the device and the world, which may still send requests as they close.
    std::unique_ptr<desktop::LocalServices> services_;
    platform::Device device_;
    engine::World world_;
};

}  // namespace app
