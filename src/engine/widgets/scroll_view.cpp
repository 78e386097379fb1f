#include "engine/widgets/scroll_view.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float unboundedWidth = 1e6F;
/// What is left of a fling's speed after a second.
constexpr float glideRetention = 0.1F;
constexpr float restingSpeed = 8;
constexpr float overpull = 0.35F;
constexpr float wheelStride = 110;
/// While the content moves, the pictures of what lies beyond the view's edge that it moves towards are asked for ahead:
/// as far out as its glide would still carry it, and at least this share of the view, for the frames in which a finger
/// drags it on.
constexpr float aheadShare = 0.5F;

}  // namespace

void ScrollView::build(Node& root) {
    root.blocksTaps = true;
    root.clipsChildren = true;
    content_ = root.addChild("content");
    Layout& layout = content_->editLayout();
    if (axes_ == Axes::Vertical) {
        layout.anchorMin = Anchor::TopLeft;
        layout.anchorMax = Anchor::TopRight;
        layout.pivot = Anchor::Top;
    } else {
        layout.maxWidth = unboundedWidth;
    }
    if (axes_ == Axes::Horizontal) {
        layout.anchorMin = Anchor::BottomLeft;
        layout.anchorMax = Anchor::TopLeft;
        layout.pivot = Anchor::Left;
    }
}

Vec2 ScrollView::preferredSize(float availableWidth) const {
    const Vec2 wanted = content_->measure(axes_ == Axes::Vertical ? availableWidth : unboundedWidth);
    return {std::min(wanted.x, availableWidth), wanted.y};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {axes_ == Axes::Vertical ? 0 : vector.x, axes_ == Axes::Horizontal ? 0 : vector.y};
}

Rect ScrollView::offsetRange() const {
    const Rect view = node().rect();
    const Rect own = content_->rect();
    const Vec2 rest = content_->localPosition() - content_->position;
    Rect range{view.max - own.max - rest, view.min - own.min - rest};
    // Content smaller than the view stays at its anchor.
    if (range.min.x > range.max.x) range.min.x = range.max.x = 0;
    if (range.min.y > range.max.y) range.min.y = range.max.y = 0;
    return range;
}

ScrollView::Beyond ScrollView::contentBeyond() const {
    constexpr float nearEnd = 0.01F;
    const Rect range = offsetRange();
    const float offset = content_->position.x;
    return {.left = range.max.x - offset > range.width() * nearEnd,
            .right = offset - range.min.x > range.width() * nearEnd};
}

Vec2 ScrollView::nearestInRange(Vec2 offset) const {
    const Rect range = offsetRange();
    const Vec2 nearest{std::clamp(offset.x, range.min.x, range.max.x), std::clamp(offset.y, range.min.y, range.max.y)};
    return {axes_ == Axes::Vertical ? offset.x : nearest.x, axes_ == Axes::Horizontal ? offset.y : nearest.y};
}

void ScrollView::scrollTo(Vec2 offset) {
    stopMoving();
    content_->position = nearestInRange(offset);
}

void ScrollView::reveal(const Node& item) {
    const Rect view = node().rect();
    const Rect place = node().worldTransform().inverse().bounds(item.worldRect());
    const Vec2 shift{std::max(view.min.x - place.min.x, 0.F) + std::min(view.max.x - place.max.x, 0.F),
                     std::max(view.min.y - place.min.y, 0.F) + std::min(view.max.y - place.max.y, 0.F)};
    scrollTo(content_->position + alongAxes(shift));
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMoving();
    node().picturesAheadBeyond = {};
}

void ScrollView::lateUpdate() {
    glide();
    askAhead();
}

void ScrollView::askAhead() {
    Insets& beyond = node().picturesAheadBeyond;
    beyond = {};
    // A finger put down on it may be about to drag it, for as long as it stays down: it drags only once it has wandered
    // a little, and what a frame no longer asks for is no longer read.
    const std::optional<Vec2> finger = world().input().pointerHeldFrom();
    const bool touched = draggable && finger && node().worldRect().contains(*finger);
    if (!dragging_ && !touched && velocity_ == Vec2{}) return;
    const Vec2 least = node().rect().size() * aheadShare;
    // The distance that the glide would still go, its speed kept by `glideRetention` each second.
    const Vec2 reach = velocity_ * (inertia ? 1 / std::log(1 / glideRetention) : 0);
    const float across = std::max(least.x, std::abs(reach.x));
    const float along = std::max(least.y, std::abs(reach.y));
    // Content moving right brings in what lies past the left edge; moving up, what lies below. A finger that holds
    // still may move it either way.
    if (axes_ != Axes::Vertical) {
        beyond.left = velocity_.x >= 0 ? across : 0;
        beyond.right = velocity_.x <= 0 ? across : 0;
    }
    if (axes_ != Axes::Horizontal) {
        beyond.bottom = velocity_.y >= 0 ? along : 0;
        beyond.top = velocity_.y <= 0 ? along : 0;
    }
}

void ScrollView::glide() {
    const float delta = world().time().realDelta;
    Vec2& offset = content_->position;
    if (delta <= 0) return;
    if (dragging_) {
        velocity_ = mix(velocity_, (offset - std::exchange(lastOffset_, offset)) / delta, clamp01(delta * 20));
        return;
    }
    if (!inertia || velocity_.length() < restingSpeed) stopMoving();
    offset += velocity_ * delta;
    velocity_ = velocity_ * std::pow(glideRetention, delta);

    const Vec2 nearest = nearestInRange(offset);
    const Vec2 excess = offset - nearest;
    const float kept = elastic && excess.length() > 0.5F ? std::exp(-delta / elasticity) : 0;
    offset = nearest + excess * kept;
    velocity_ = velocity_ * Vec2{excess.x == 0 ? 1 : kept / 2, excess.y == 0 ? 1 : kept / 2};
}

bool ScrollView::acceptsDrag(Vec2 direction) const {
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return draggable && (axes_ == Axes::Both || sideways == (axes_ == Axes::Horizontal));
}

void ScrollView::onBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    stopMoving();
    pulledOffset_ = lastOffset_ = content_->position;
}

void ScrollView::onDrag(const PointerEvent& event) {
    pulledOffset_ += alongAxes(node().worldTransform().inverse().direction(event.delta));
    const Vec2 nearest = nearestInRange(pulledOffset_);
    content_->position = mix(nearest, pulledOffset_, elastic ? overpull : 0);
    if (onDragged) onDragged();
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
    if (onDragEnded) onDragEnded();
}

void ScrollView::onWheel(float notches) {
    if (!draggable) return;
    const float distance = notches * wheelStride;
    scrollTo(content_->position + (axes_ == Axes::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance}));
    if (onDragged) onDragged();
    if (onDragEnded) onDragEnded();
}

}  // namespace engine
