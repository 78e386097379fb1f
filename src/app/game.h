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
    };

    /// Throws std::runtime_error when the folder is taken or cannot be used.
    Game(const Launch& launch, const Surroundings& surroundings);
    ~Game();

    /// Delivers the outside answers, then runs one frame.
    void step(double realSeconds = engine::frameDuration);
    bool quitRequested() const { return device_.quitRequested || world_.quitRequested(); }
    /// Leaves the way a phone's application does, and saves. Destroying a game without this is like killing it.
    void close();

    engine::World& world() { return world_; }
    platform::Device& device() { return device_; }

private:
    platform::FolderLock lock_;
    std::unique_ptr<desktop::LocalServices> services_;
    platform::Device device_;
    engine::World world_;
};

}  // namespace app
