#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// All in canvas coordinates.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the previous event.
    Vec2 delta;
};

/// Mixed into a component that reacts to taps. A tap goes to the nearest one at or above the node it hits.
class TapHandler {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// Also when a drag takes the pointer away.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onTap(const PointerEvent& /*event*/) {}

protected:
    ~TapHandler() = default;
};

/// Mixed into a component that reacts to drags and the wheel.
class DragHandler {
public:
    /// A refused drag is offered to the handlers further up.
    virtual bool acceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
    /// Positive is away from the player.
    virtual void onWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// A letter key is its lower-case character: `Key{'h'}`.
enum class Key : char { Backspace = '\b', Tab = '\t', Enter = '\r', Back = 27, Space = ' ' };

/// Mixed into a component that can hold the keyboard focus.
class TextReceiver {
public:
    virtual void onText(std::string_view text) = 0;
    /// What an input method has not committed yet.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// One pointer and a keyboard. Events arrive between frames and are dispatched at once.
class Input {
public:
    explicit Input(Node& root) : root_(root) {}

    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    /// Ends a press without a tap.
    void cancelPointer();
    void wheel(Vec2 point, float notches);
    void pressKey(Key key);
    void typeText(std::string_view text);
    void composeText(std::string_view text);

    Vec2 pointerPosition() const { return event_.position; }
    /// These are true during the frame after the event.
    bool pointerPressed() const { return pressed_; }
    bool pointerReleased() const { return released_; }
    /// Where the pointer that is down now was put down; none while it is up.
    std::optional<Vec2> pointerHeldFrom() const { return held_ ? std::optional(event_.pressPosition) : std::nullopt; }
    bool anyKeyPressed() const { return !keys_.empty(); }
    bool keyPressed(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

    /// The frontmost node that blocks taps at the point.
    Node* hitTest(Vec2 point) const;
    /// The component that a tap at the point would reach.
    Component* tapTarget(Vec2 point) const;

    /// `receiver` must also be a `TextReceiver`; none drops the focus.
    void setFocus(Component* receiver);
    Component* focus() const { return focus_ && focus_->live() ? focus_.get() : nullptr; }

    void endFrame();

private:
    void moveTo(Vec2 point);
    void beginDrag();
    void release(bool mayTap);

    Node& root_;
    PointerEvent event_;
    Ref<Node> pressedNode_;
    Ref<Component> tapped_;
    Ref<Component> dragged_;
    Ref<Component> focus_;
    std::vector<Key> keys_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace engine
