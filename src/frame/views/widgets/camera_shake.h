#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Jitters its node, which holds all that the camera sees and otherwise rests at position (0, 0).
class CameraShake : public Component {
public:
    bool isshakeCamera = false;
    float shakeLevel = 5;
    /// The length of one shake, in seconds of game time.
    float setShakeTime = 1;
    float shakeFps = 45;

    /// A shake that is running is not prolonged.
    void shake();

    void update() override;

private:
    float shakeTime_ = 0;
    float frameTime_ = 0;
};

}  // namespace game
