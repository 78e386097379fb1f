/*
 * Turns pointer, wheel and keyboard calls into callbacks on components of the scene tree. A press
 * is hit-tested once and remembers its node and nearest tap handler; a long enough move hands the
 * press over to a drag handler, and release ends whichever of them still holds it. Keys and text
 * go to the focused receiver, and the remaining keys are kept, like the pressed and released
 * flags, until the frame ends.
 */
#include "engine/scene/input.h"

#include "engine/scene/stage.h"

namespace engine {
namespace {

/// How far a finger may wander, in canvas units, before its tap becomes a drag.
constexpr float dragThreshold = 14;

// A handler that `accepts` refuses does not end the search, which goes on to the node's other
// components and then to the ancestors.
template <class Handler, class Predicate>
Component* nearest(const Node* node, Predicate accepts) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            const auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->live() && accepts(*handler)) return component.get();
        }
    }
    return nullptr;
}

template <class Handler>
Component* nearest(const Node* node) {
    return nearest<Handler>(node, [](const Handler&) { return true; });
}

template <class Handler, class... Parameters, class... Arguments>
void send(Component* component, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    if (component) component->guard("input", [&] { (dynamic_cast<Handler&>(*component).*callback)(arguments...); });
}

}  // namespace

Node* Input::hitTest(Vec2 point) const {
    return Stage(root_).hit(point);
}

Component* Input::tapTarget(Vec2 point) const {
    return nearest<TapHandler>(hitTest(point));
}

void Input::moveTo(Vec2 point) {
    event_.delta = point - std::exchange(event_.position, point);
}

void Input::pointerDown(Vec2 point) {
    // A second press without a release ends the first one here, while `event_` still describes
    // that first press.
    cancelPointer();
    event_ = {point, point, {}};
    held_ = pressed_ = true;
    pressedNode_ = hitTest(point);
    tapped_ = nearest<TapHandler>(pressedNode_.get());
    if (tapped_ != focus_) setFocus(nullptr);
    send(tapped_.get(), &TapHandler::onPointerDown, event_);
}

void Input::pointerMove(Vec2 point) {
    moveTo(point);
    if (!held_) return;
    // A refused drag leaves `dragged_` empty, so the next move asks again with its new direction,
    // and the press can still end as a tap.
    if (!dragged_ && (point - event_.pressPosition).length() > dragThreshold) beginDrag();
    send(dragged_.get(), &DragHandler::onDrag, event_);
}

void Input::beginDrag() {
    const Vec2 direction = event_.position - event_.pressPosition;
    dragged_ = nearest<DragHandler>(pressedNode_.get(),
                                    [direction](const DragHandler& handler) { return handler.acceptsDrag(direction); });
    if (!dragged_) return;
    // Clearing `tapped_` here keeps the later release from sending a tap as well.
    send(std::exchange(tapped_, nullptr).get(), &TapHandler::onPointerUp, event_);
    send(dragged_.get(), &DragHandler::onBeginDrag, event_);
}

void Input::pointerUp(Vec2 point) {
    moveTo(point);
    // Read before `release` clears `held_`: an up with no press, or after a cancel, does not count
    // as released.
    released_ = held_;
    release(true);
}

void Input::cancelPointer() {
    release(false);
}

void Input::release(bool mayTap) {
    held_ = false;
    send(std::exchange(dragged_, nullptr).get(), &DragHandler::onEndDrag, event_);
    Component* tapped = std::exchange(tapped_, nullptr).get();
    send(tapped, &TapHandler::onPointerUp, event_);
    // The target is looked up again after `onPointerUp`, so a finger that slid off the component,
    // or a component that is no longer live, gives no tap.
    if (mayTap && tapped && tapped == tapTarget(event_.position)) send(tapped, &TapHandler::onTap, event_);
}

void Input::wheel(Vec2 point, float notches) {
    send(nearest<DragHandler>(hitTest(point)), &DragHandler::onWheel, notches);
}

void Input::pressKey(Key key) {
    // Tab moves between fields, so it is never a field's own.
    if (focus() && key != Key::Tab) {
        send(focus(), &TextReceiver::onKey, key);
    } else {
        keys_.push_back(key);
    }
}

void Input::typeText(std::string_view text) {
    send(focus(), &TextReceiver::onText, text);
}

void Input::composeText(std::string_view text) {
    send(focus(), &TextReceiver::onComposition, text);
}

void Input::setFocus(Component* receiver) {
    Component* previous = std::exchange(focus_, receiver).get();
    // `focus_` has already changed, so `focus()` gives the new receiver inside this callback.
    if (previous != receiver) send(previous, &TextReceiver::onFocusLost);
}

void Input::endFrame() {
    pressed_ = released_ = false;
    keys_.clear();
}

}  // namespace engine
