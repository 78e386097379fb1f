#pragma once

#include "engine/scene/input.h"

namespace engine {

enum class Axes { Vertical, Horizontal, Both };

/// Shows a part of a larger `content` node, which the player drags, flings or moves with the wheel.
///
/// The content's `position` is the scroll offset. It hangs from the view's top (vertical), left (horizontal) or centre
/// (both), so (0, 0) is the start of a list; anchor it elsewhere to scroll from there.
class ScrollView : public Component, public DragHandler {
public:
    explicit ScrollView(Axes axes = Axes::Vertical) : axes_(axes) {}

    bool inertia = true;
    /// The content may be pulled past its ends and springs back; otherwise it stops there.
    bool elastic = true;
    /// Roughly the seconds that springing back takes.
    float elasticity = 0.1F;
    /// When false the player cannot move the content, but code can.
    bool draggable = true;
    Action onDragged;
    Action onDragEnded;

    Axes axes() const { return axes_; }
    Node& content() const { return *content_; }
    /// The offsets at which the content leaves no gap in the view.
    Rect offsetRange() const;
    /// Whether more of the content lies past the view's left and right edges. A content within a hundredth of its
    /// range of an end counts as resting there, so that an arrow pointing that way can go.
    struct Beyond {
        bool left = false;
        bool right = false;
    };
    Beyond contentBeyond() const;
    /// Jumps there, kept within the range.
    void scrollTo(Vec2 offset);
    /// Jumps just far enough to show a descendant of the content.
    void reveal(const Node& item);
    void stopMoving() { velocity_ = {}; }

    void build(Node& root) override;
    void onDisable() override;
    void lateUpdate() override;
    Vec2 preferredSize(float availableWidth) const override;
    bool acceptsDrag(Vec2 direction) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(float notches) override;

private:
    /// Moves the content on by its speed, and springs it back within its range.
    void glide();
    /// Asks ahead for the pictures that the content's motion is about to bring into sight.
    void askAhead();
    Vec2 alongAxes(Vec2 vector) const;
    Vec2 nearestInRange(Vec2 offset) const;

    Axes axes_;
    Ref<Node> content_;
    Vec2 velocity_;
    Vec2 lastOffset_;
    /// Where the finger would have the content if it had no ends.
    Vec2 pulledOffset_;
    bool dragging_ = false;
};

}  // namespace engine
