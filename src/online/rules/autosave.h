#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Saves every minute of real time and whenever the player leaves, and writes the backup every 401 seconds.
class HLSaveDataPerMin : public Component {
public:
    static constexpr float saveInterval = 60;
    static constexpr float backupInterval = 401;

    /// Seconds until the next save and the next backup.
    float t = saveInterval;
    float backupt = backupInterval;

    void update() override;
    /// Coming back drops the clock's confirmation: it may have been wound meanwhile.
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

/// Counts the real seconds played.
class CalculateOnlineTime : public Component {
public:
    float t = 1;

    void update() override;
};

/// Saves, unless the records have not been opened yet.
void saveIfOpen();

namespace Files {

/// The text of "<name>.txt" in the data folder, every line ended, or else of the resource `name`. Throws without both.
std::string ReadDataFile(const std::string& name);

}  // namespace Files
}  // namespace game
