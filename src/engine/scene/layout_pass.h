#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Turns the nodes' `Layout` wishes into rectangles. Widths flow down the tree and heights come back up; only nodes
/// that changed, and their ancestors, are visited.
class LayoutPass {
public:
    /// Brings the node's rectangle up to date, even when it is inactive.
    static void refresh(Node& node);
    static Vec2 measure(const Node& node, float availableWidth);

private:
    using Items = std::vector<Node*>;

    static Items flowItems(const Node& node);
    static void arrange(Node& node);
    static void place(Node& node, Rect area);
    static void placeByAnchors(Node& node);
    static void arrangeRow(const Layout& row, const Items& items, Rect area);
    static void arrangeColumn(const Layout& column, const Items& items, Rect area);
    static void arrangeGrid(const Layout& grid, const Items& items, Rect area);
    static void placeInCell(Node& item, const Layout& container, Rect cell, Align vertical);
};

}  // namespace engine
