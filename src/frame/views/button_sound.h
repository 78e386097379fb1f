#pragma once

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "frame/rules/sound_manager.h"

namespace game {

/// Gives the button of its node a click sound other than the usual one.
class ButtonSound : public Component {
public:
    explicit ButtonSound(Sound effect = Sound::UI) : soundType(static_cast<int>(effect)) {}

    const int soundType;

    void awake() override {
        if (Button* button = node().get<Button>()) button->soundType = soundType;
    }
    void playButtonSoundByType() const { sound().PlayButtonSound(soundType); }
};

/// Logs the presses that would sound. It plays nothing.
class ROButtonWithSound : public Component, public TapHandler {
public:
    void onPointerDown(const PointerEvent& /*event*/) override {
        const Button* button = node().get<Button>();
        if (!button || button->interactable()) logDebug("playing button sound");
    }
};

}  // namespace game
