#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace platform {
class BackendObject;
}

namespace game {

/// Restores the partner account's cloud save on the start screen, and then presses the start button again.
/// The start screen adds it to a node that stays active.
class HLVeskarLeanCloud : public Component {
public:
    /// The restore has let the player in, so the start button skips it.
    bool canEnterGameFlag = false;

    void downloadData();
    static std::string getUserUniqId();
    void enterGame(float delay);
    /// A partner account's cloud save is written only by hand, at an account switch and at the exit.
    static void uploadData() {}

private:
    Routine IERestore();
    Routine IEEnterGame(float delay);
    void choose(const platform::BackendObject& cloud);
    void startWithoutCloudSave();
};

}  // namespace game
