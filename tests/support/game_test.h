#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "platform/temporary_folder.h"

namespace game {

/// A new game on a temporary folder, with its records set up and no scene loaded. The language is English, and the
/// clock starts on Monday 3 June 2019 at noon and moves with the frames. A problem that the world reports (an exception
/// in a callback, a missing picture or text) fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs frames, and delivers the outside world's answers before each.
    void step(int frames = 1);
    void runFor(double realSeconds);
    void setClock(DateTime localTime);

    /// Closes the game and starts it again on the same folder, with `launchSettings`. Old references are void.
    void restart();
    /// The same, as after a crash.
    void restartWithoutSaving();
    /// Starts again from a save file of these bytes.
    void restartFromSave(const std::string& bytes);

    /// What the next start is given: change the edition here, then restart.
    platform::Settings launchSettings;
    platform::VirtualClock clock;

private:
    void launch();
    void close();

    platform::TemporaryFolder folder_;
    std::unique_ptr<platform::Device> device_;
    std::unique_ptr<World> world_;
};

}  // namespace game
