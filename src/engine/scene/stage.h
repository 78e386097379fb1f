#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// An active node with everything it inherits worked out.
struct StagedNode {
    Node* node;
    Transform transform;
    /// In the node's own space.
    Rect rect;
    /// On the canvas.
    Rect clip;
    /// On the canvas, around `clip`: where the pictures that it cuts off are asked for ahead, as those of what a list
    /// is moving into sight (`Node::picturesAheadBeyond`).
    Rect aheadClip;
    float alpha;
    /// Invisible by its alpha, with its pictures asked for ahead. Where it would take a tap, the tap goes nowhere.
    bool preparing = false;
    int sortingOrder;
    bool grey;
    bool takesInput;
    /// Where it comes to rest: as `transform`, with the scales that its node and those above are on their way to or
    /// from at the end that shows them larger, and without their presses. Its pictures and glyphs are chosen for its
    /// size there.
    Transform atRest;
    /// Whether it is on its way to `atRest` rather than from it, its node and those above: only then are its pictures
    /// there asked for ahead.
    bool comesToRest = true;

    bool covers(Vec2 canvasPoint) const;
};

/// The active nodes of a tree from back to front: by sorting order, then in hierarchy order.
/// Drawing and hit tests both read it, so they cannot disagree.
class Stage {
public:
    /// If `culls`, it leaves out what a clipping node cuts off wholly, such as the rows of a long list that lie out of
    /// its view: a node whose rectangle, grown by its own size on every side, misses the clip, with all beneath it.
    /// What they draw cannot be seen, unless it lies further out than their own size.
    explicit Stage(Node& root, bool culls = false);

    const std::vector<StagedNode>& nodes() const { return nodes_; }
    /// The frontmost node that blocks taps at a point of the canvas; none where that one is being prepared.
    Node* hit(Vec2 point) const;

private:
    void add(Node& node, StagedNode inherited, bool clipped);

    std::vector<StagedNode> nodes_;
    bool culls_;
};

}  // namespace engine
