/*
 * Each update first glides the content towards targetH_, then announces a changed page, and only
 * then picks the page nearest the content and restyles the pages. A page picked while dragging is
 * therefore announced one frame later. Releasing a drag and calling a Move method both lead to
 * DragEnd, which starts the glide; isMovingByButton_ decides whether the current page follows the
 * content or stays the one asked for.
 */
#include "frame/views/widgets/scroll_rect_snap.h"

#include "engine/engine.h"
#include "frame/rules/helper.h"

namespace game {
namespace {

constexpr float sideScale = 0.7F;
constexpr float sideAlpha = 0.2F;
constexpr float scaleTolerance = 0.03F;
constexpr float scaleRate = 8;
constexpr float glideRate = 20;
constexpr float alphaSmoothingTime = 0.3F;
/// Nearer than this, no screen can show the difference.
constexpr float arrival = 0.01F;

}  // namespace

ScrollView& ScrollRectSnap::scroll() const {
    return *Ref(node().get<ScrollView>());
}

void ScrollRectSnap::start() {
    scroll().inertia = false;
    scroll().onDragged = [this] { OnDrag(); };
    scroll().onDragEnded = [this] { DragEnd(); };
    RefreshPoints();
    followContent();
    stylePages(true);
}

void ScrollRectSnap::RefreshPoints() {
    const Node& content = scroll().content();
    // The part of the content's place that does not depend on how far it is scrolled, so points
    // can be refreshed at any scroll position. With the view's centre and restingX at 0, pages at
    // 300 and 900 give points of -300 and -900.
    const float restingX = content.localPosition().x - content.position.x;
    points.clear();
    for (const Node* page : content.children()) {
        points.push_back(node().rect().centre().x - restingX - page->localPosition().x);
    }
}

// An empty span gives 0, which is then no valid index.
int ScrollRectSnap::FindNearest(float value, std::span<const float> among) {
    const auto distance = [value](float point) { return std::abs(point - value); };
    return static_cast<int>(std::ranges::min_element(among, {}, distance) - among.begin());
}

void ScrollRectSnap::update() {
    glide();
    announce();
    followContent();
    stylePages(false);
}

void ScrollRectSnap::followContent() {
    // A page chosen by MoveTo stays current while the content glides past nearer ones. The flag
    // holds until the next drag clears it.
    if (!isMovingByButton_) tarIndex = FindNearest(scroll().content().position.x, points);
}

void ScrollRectSnap::glide() {
    if (!gliding_) return;
    float& x = scroll().content().position.x;
    // The clamp keeps a long frame from overshooting the target.
    x = mix(x, targetH_, clamp01(scroll().elasticity * glideRate * world().time().realDelta));
    // Each step covers a share of what is left, so the glide needs this cut to end.
    if (std::abs(x - targetH_) < arrival) {
        x = targetH_;
        gliding_ = false;
    }
}

void ScrollRectSnap::announce() {
    // The exchange stores the new index and yields the old one. As lastIndex_ starts at -1, the
    // first update announces even page 0.
    if (std::exchange(lastIndex_, tarIndex) == tarIndex) return;
    // With a target the loop runs once; without one it climbs from this node to the root.
    for (Node* listener = target ? target.get() : &node(); listener; listener = target ? nullptr : listener->parent()) {
        if (auto* receiver = listener->get<PageReceiver>()) receiver->REC_ScrollRectChangeToIndex(tarIndex);
    }
}

void ScrollRectSnap::stylePages(bool atOnce) const {
    const Time& time = world().time();
    const Node& content = scroll().content();
    for (int index = 0; index < content.childCount(); ++index) {
        Node& page = content.child(index);
        const float scale = index == tarIndex ? 1 : sideScale;
        // atOnce skips the easing of the scale only; the alpha still fades.
        const bool arrives = atOnce || ROHelper::FloatsNearValue(page.scale.x, scale, scaleTolerance);
        page.setScale(arrives ? scale : mix(page.scale.x, scale, clamp01(scaleRate * time.realDelta)));
        if (Image* image = page.getInChildren<Image>()) {
            // Independent of the frame rate: after 0.3 seconds about 86% of the way is done.
            const float share = 1 - std::exp(-2 * time.delta / alphaSmoothingTime);
            image->color.a = mix(image->color.a, index == tarIndex ? 1 : sideAlpha, share);
        }
    }
}

void ScrollRectSnap::OnDrag() {
    isMovingByButton_ = false;
    gliding_ = false;
}

void ScrollRectSnap::DragEnd() {
    if (scroll().axes() == Axes::Vertical) return;
    if (points.empty()) RefreshPoints();
    followContent();
    targetH_ = points.at(tarIndex);
    gliding_ = true;
}

void ScrollRectSnap::MoveNext() {
    if (tarIndex + 1 < scroll().content().childCount()) MoveTo(tarIndex + 1);
}

void ScrollRectSnap::MovePrevious() {
    if (tarIndex > 0) MoveTo(tarIndex - 1);
}

void ScrollRectSnap::MoveTo(int index) {
    tarIndex = index;
    // Must be set before DragEnd, whose followContent would otherwise replace the index with that
    // of the nearest page.
    isMovingByButton_ = true;
    DragEnd();
}

}  // namespace game
