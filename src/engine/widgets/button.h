#pragma once

#include <functional>
#include <vector>

#include "engine/scene/input.h"

namespace engine {

class Button;

/// What all buttons of a world share: `world().state<ButtonSettings>()`.
struct ButtonSettings {
    /// Given a tapped button's `soundType`.
    std::function<void(int soundType)> playSound;
};

/// Makes its node's rectangle tappable. It dips while pressed and turns grey when not interactable.
class Button : public Component, public TapHandler {
public:
    static constexpr int silent = -1;

    explicit Button(Action action = {});

    int soundType = 0;
    /// 1 for a button that should not move, such as a backdrop.
    float pressedScale = 0.94F;
    bool greyWhenDisabled = true;

    void addListener(Action action);
    void removeAllListeners() { listeners_.clear(); }
    /// Runs the listeners as a tap would, but silently and even when the button is hidden or disabled.
    void click();

    /// A disabled button still stops the tap.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void build(Node& root) override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onTap(const PointerEvent& event) override;

private:
    std::vector<Action> listeners_;
    bool interactable_ = true;
};

/// A button that is on or off. Each tap flips it.
class Toggle : public Button {
public:
    Toggle();

    /// Called when the value changes, unless it was set quietly.
    std::function<void(bool on)> onChanged;
    /// Shown only while the toggle is on, and only while it is off.
    Ref<Node> onLook;
    Ref<Node> offLook;

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnQuietly(bool on);

private:
    bool on_ = false;
};

}  // namespace engine
