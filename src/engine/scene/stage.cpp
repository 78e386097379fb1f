#include "engine/scene/stage.h"

namespace engine {

bool StagedNode::covers(Vec2 canvasPoint) const {
    return clip.contains(canvasPoint) && transform.determinant() != 0 &&
           rect.contains(transform.inverse()(canvasPoint));
}

Stage::Stage(Node& root, bool culls) : culls_(culls) {
    add(root, {.clip = root.rect(), .aheadClip = root.rect(), .alpha = 1, .takesInput = true}, false);
    if (!std::ranges::is_sorted(nodes_, {}, &StagedNode::sortingOrder)) {
        std::ranges::stable_sort(nodes_, {}, &StagedNode::sortingOrder);
    }
}

namespace {

/// The scale that a node comes to rest at, as its pictures are chosen for: that of a press smaller left out.
Vec2 restingScaleOf(const Node& node) {
    const Vec2 scale = node.sizingScale != Vec2{} ? node.sizingScale : node.scale;
    return node.pressScale > 0 && node.pressScale < 1 ? scale : scale * node.pressScale;
}

}  // namespace

void Stage::add(Node& node, StagedNode inherited, bool clipped) {
    StagedNode staged{
        .node = &node,
        .transform = inherited.transform *
                     Transform::of(node.origin_ + node.position, node.rotation, node.scale * node.pressScale),
        .rect = node.placedRect(),
        .clip = inherited.clip,
        .aheadClip = inherited.aheadClip,
        .alpha = inherited.alpha * clamp01(node.alpha),
        .preparing = inherited.preparing || node.preparesPictures,
        .sortingOrder = node.sortingOrder.value_or(inherited.sortingOrder),
        .grey = inherited.grey || node.grey,
        .takesInput = inherited.takesInput && node.takesInput,
        .atRest = inherited.atRest * Transform::of(node.origin_ + node.position, node.rotation, restingScaleOf(node)),
        .comesToRest = inherited.comesToRest && (node.sizingScale == Vec2{} || node.growsToSizing)};
    // What hangs on a node, as a badge on a card's corner, may stick out of it, though hardly by its whole size.
    if (culls_ && clipped && staged.rect.width() > 0 && staged.rect.height() > 0 &&
        staged.transform.bounds(staged.rect.inset({-staged.rect.width(), -staged.rect.height()}))
            .intersect(staged.aheadClip)
            .empty())
        return;
    nodes_.push_back(staged);
    if (node.clipsChildren) {
        const Rect within = staged.rect.inset(node.clipInset);
        const Rect own = staged.transform.bounds(within);
        staged.clip = staged.clip.intersect(own);
        const Insets& beyond = node.picturesAheadBeyond;
        const Rect ahead =
            staged.transform.bounds(within.inset({-beyond.left, -beyond.top, -beyond.right, -beyond.bottom}));
        const Rect above = staged.aheadClip;
        staged.aheadClip = Rect{above.min - (own.min - ahead.min), above.max + (ahead.max - own.max)}.intersect(ahead);
    }
    for (const auto& child : node.children_) {
        if (child->active_) add(*child, staged, clipped || node.clipsChildren);
    }
}

Node* Stage::hit(Vec2 point) const {
    for (auto staged = nodes_.rbegin(); staged != nodes_.rend(); ++staged) {
        if (!staged->node->blocksTaps || !staged->takesInput || !staged->covers(point)) continue;
        // Nobody can see what is being prepared to tap it, and what it is about to cover is no longer for the taking.
        return staged->preparing ? nullptr : staged->node;
    }
    return nullptr;
}

}  // namespace engine
