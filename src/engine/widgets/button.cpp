/*
 * Turns pointer events on a node into feedback and listener calls. A press sets the node's scale,
 * while a tap passes the interactable check, may play a sound and then runs the listeners through
 * click(). Toggle puts its flip into that same list.
 */
#include "engine/widgets/button.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Button::Button(Action action) {
    addListener(std::move(action));
}

void Button::addListener(Action action) {
    if (action) listeners_.push_back(std::move(action));
}

void Button::click() {
    // A listener may change the list.
    for (const Action& listener : std::vector(listeners_)) listener();
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // `greyWhenDisabled` is read only here, so changing it has no effect until the next call.
    if (greyWhenDisabled) node().grey = !interactable;
}

void Button::build(Node& root) {
    root.blocksTaps = true;
}

void Button::onDisable() {
    node().pressScale = 1;
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
    if (interactable_) node().pressScale = pressedScale;
}

void Button::onPointerUp(const PointerEvent& /*event*/) {
    // Not conditional on `interactable_`: a button disabled while held down must still return to
    // full size.
    node().pressScale = 1;
}

void Button::onTap(const PointerEvent& /*event*/) {
    if (!interactable_) return;
    logDebug("tap " + node().path());
    const auto& playSound = world().state<ButtonSettings>().playSound;
    if (playSound && soundType != silent) playSound(soundType);
    click();
}

// The flip is the first listener, so those added later already see the new value.
Toggle::Toggle() : Button([this] { setOn(!on_); }) {}

void Toggle::setOn(bool on) {
    if (on == on_) return;
    setOnQuietly(on);
    if (onChanged) onChanged(on);
}

void Toggle::setOnQuietly(bool on) {
    on_ = on;
    if (onLook) onLook->setActive(on);
    if (offLook) offLook->setActive(!on);
}

}  // namespace engine
