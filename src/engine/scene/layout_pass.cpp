/*
 * Computes how large nodes want to be and writes the rectangles they get. Measuring asks a node
 * for its size at an offered width, going down through the cached `Node::measure`; placing stores
 * a node's origin and size and then arranges its children inside them. The helpers that settle
 * widths serve both halves, so that heights are measured at the widths that are later given. The y
 * axis points up, so rows, columns and grids are filled from `max.y` downwards.
 */
#include "engine/scene/layout_pass.h"

#include <numeric>
#include <span>

namespace engine {
namespace {

using ItemSpan = std::span<Node* const>;

/// What an anchored node with no width of its own may take before its text wraps.
constexpr float freeWidth = canvasWidth - 20;

// A stretch along one axis. Vertical ones are measured downwards from the top edge, so callers
// subtract `start` from `max.y`.
struct Span {
    float start;
    float length;
};

float gaps(const Layout& container, std::size_t count) {
    return count > 1 ? container.gap * static_cast<float>(count - 1) : 0;
}

float sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.F);
}

// With a room of 100 and a wanted 40, Start gives 0, Centre 30 and End 60. A fixed length is not
// cut to the room: 140 centred in 100 starts at -20 and sticks out on both sides.
Span alignWithin(float room, float wanted, bool fixed, Align align) {
    if (align == Align::Stretch && !fixed) return {0, room};
    const float length = fixed ? wanted : std::min(wanted, room);
    const float share = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5F;
    return {(room - length) * share, length};
}

Span spanAcross(const Node& item, const Layout& container, float room) {
    const Layout& wish = item.layout();
    const Align align = wish.alignSelf.value_or(container.align);
    // A stretched item fills the room up to its `maxWidth` and is centred when that is narrower: a
    // maximum of 300 in a room of 500 starts at 100.
    if (align == Align::Stretch && !wish.width) {
        return alignWithin(room, wish.maxWidth.value_or(room), false, Align::Centre);
    }
    return alignWithin(room, item.measure(room).x, wish.width.has_value(), align);
}

float heightAcross(const Node& item, const Layout& container, float room) {
    // The width has to be settled first, since the height may depend on it, as with wrapped text.
    return item.measure(spanAcross(item, container, room).length).y;
}

/// Gives the growing items what the others leave, none beyond its `limit` where the flow has one: what a full item
/// cannot take goes to those that can still grow. Returns what is still free.
float shareOut(ItemSpan items, std::vector<float>& lengths, float room,
               std::optional<float> Layout::* limit = nullptr) {
    std::vector<bool> full(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) full[i] = items[i]->layout().grow == 0;
    // Each pass shares the room again among the items not yet full. With a room of 300, two items
    // of equal weight and a limit of 100 on one, the first pass gives 150 each and cuts one to
    // 100; the second gives the other 200. A pass that does not settle fills at least one more
    // item, so the loop ends.
    while (true) {
        float weights = 0;
        float free = room;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (full[i]) free -= lengths[i];
            if (!full[i]) weights += items[i]->layout().grow;
        }
        if (weights == 0) return free;
        bool settled = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (full[i]) continue;
            lengths[i] = std::max(free, 0.F) * items[i]->layout().grow / weights;
            const std::optional<float> most = limit ? items[i]->layout().*limit : std::nullopt;
            if (most && lengths[i] > *most) {
                lengths[i] = *most;
                full[i] = true;
                settled = false;
            }
        }
        // The growing items have taken all positive room, so only a shortage, as a negative
        // number, is left to report.
        if (settled) return std::min(free, 0.F);
    }
}

/// The widths of a row's items. When they do not fit, those without a fixed width give way in proportion.
std::vector<float> rowWidths(const Layout& row, ItemSpan items, float width) {
    const float room = std::max(width - gaps(row, items.size()), 0.F);
    std::vector<float> widths;
    for (const Node* item : items) widths.push_back(item->measure(room).x);
    // A negative remainder means that the items overflow. For a room of 200 and widths of 100
    // (fixed), 90 and 60, 50 is lacking and 150 can yield, so the last two shrink by a third to 60
    // and 40.
    const float lacking = -shareOut(items, widths, room, &Layout::maxWidth);
    if (lacking <= 0) return widths;

    float yielding = 0;
    for (std::size_t i = 0; i < items.size(); ++i) yielding += items[i]->layout().width ? 0 : widths[i];
    for (std::size_t i = 0; i < items.size(); ++i) {
        // When the fixed items alone are too wide the others go down to zero, not below, and the
        // row still overflows.
        if (!items[i]->layout().width && yielding > 0) widths[i] *= std::max(1 - lacking / yielding, 0.F);
    }
    return widths;
}

/// Where the first item starts, and what is added to each gap.
Span spread(Justify justify, float free, std::size_t count) {
    const auto items = static_cast<float>(count);
    // With 60 free and three items, SpaceBetween adds 30 to each gap, while SpaceEvenly starts at
    // 15 and adds 15. A negative `free` makes Centre overflow equally on both sides and End
    // overflow at the start.
    switch (justify) {
        case Justify::Start: break;
        case Justify::Centre: return {free / 2, 0};
        case Justify::End: return {free, 0};
        case Justify::SpaceBetween: return {0, count > 1 ? std::max(free, 0.F) / (items - 1) : 0};
        case Justify::SpaceEvenly: return {free / (items + 1), free / (items + 1)};
    }
    return {0, 0};
}

float cellWidth(const Layout& grid, float width) {
    // Three columns with a gap of 10 in a width of 320 are 100 wide each. `columns` must be at
    // least 1: it is the divisor here and the step of the loops over grid rows.
    return std::max(width - gaps(grid, grid.columns), 0.F) / static_cast<float>(grid.columns);
}

ItemSpan gridRow(const Layout& grid, ItemSpan items, std::size_t first) {
    // The last row may be short: with 3 columns and 7 items, the row from item 6 holds one.
    return items.subspan(first, std::min<std::size_t>(grid.columns, items.size() - first));
}

float tallest(const Layout& container, ItemSpan items, float width) {
    float height = 0;
    for (const Node* item : items) height = std::max(height, heightAcross(*item, container, width));
    return height;
}

float widest(ItemSpan items, float room) {
    float width = 0;
    for (const Node* item : items) width = std::max(width, item->measure(room).x);
    return width;
}

Vec2 measureRow(const Layout& row, ItemSpan items, float room) {
    const std::vector<float> widths = rowWidths(row, items, room);
    Vec2 size{gaps(row, items.size()), 0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 wanted = items[i]->measure(widths[i]);
        // A growing item counts with the width it wants, not with its share; otherwise a row would
        // always ask for all the room it was offered. One that wants 80 but was given 500 adds 80.
        size = {size.x + (items[i]->layout().grow > 0 ? wanted.x : widths[i]), std::max(size.y, wanted.y)};
    }
    return size;
}

Vec2 measureFlow(const Layout& container, ItemSpan items, float room) {
    Vec2 size;
    switch (container.flow) {
        case Flow::None: break;
        case Flow::Row: return measureRow(container, items, room);
        case Flow::Stack: return {widest(items, room), tallest(container, items, room)};
        case Flow::Column:
            size = {widest(items, room), gaps(container, items.size())};
            for (const Node* item : items) size.y += heightAcross(*item, container, room);
            break;
        case Flow::Grid:
            // The width covers all columns, even when there are fewer items than columns, and each
            // is as wide as the widest item.
            size.x = widest(items, cellWidth(container, room)) * static_cast<float>(container.columns) +
                     gaps(container, container.columns);
            for (std::size_t first = 0; first < items.size(); first += container.columns) {
                size.y += tallest(container, gridRow(container, items, first), cellWidth(container, room)) +
                          (first > 0 ? container.gap : 0);
            }
            break;
    }
    return size;
}

}  // namespace

LayoutPass::Items LayoutPass::flowItems(const Node& node) {
    Items items;
    for (const auto& child : node.children_) {
        if (child->active_ && !child->layout_.floating) items.push_back(child.get());
    }
    return items;
}

Vec2 LayoutPass::measure(const Node& node, float availableWidth) {
    const Layout& wish = node.layout_;
    // Two fixed lengths settle the size outright, without asking the content or applying the
    // minimum and maximum.
    if (wish.width && wish.height) return {*wish.width, *wish.height};

    const float width = wish.width.value_or(std::min(availableWidth, wish.maxWidth.value_or(availableWidth)));
    Vec2 size;
    if (wish.flow == Flow::None) {
        // Without a flow the children have no say in the size: it is the largest width and the
        // largest height among what the components prefer.
        for (const auto& component : node.components_) {
            const Vec2 wanted = component->preferredSize(width);
            size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
        }
    } else {
        const Vec2 padding = wish.padding.total();
        size = measureFlow(wish, flowItems(node), std::max(width - padding.x, 0.F)) + padding;
    }
    // The minimum is applied before the maximum, so the maximum wins where they conflict: a
    // minimum of 200 with a maximum of 150 gives 150. A fixed length overrides both.
    size = {std::max(size.x, wish.minSize.x), std::max(size.y, wish.minSize.y)};
    return {wish.width.value_or(std::min(size.x, wish.maxWidth.value_or(size.x))),
            wish.height.value_or(std::min(size.y, wish.maxHeight.value_or(size.y)))};
}

void LayoutPass::refresh(Node& node) {
    if (!node.parent_) {
        if (node.layoutDirty_) place(node, Rect::around({}, node.measure(0)));
        return;
    }
    // Ancestors come first, since placing a dirty node arranges its active children in turn.
    // `arrange` skips inactive ones, so an inactive node is placed here by its anchors, even if
    // its parent has a flow.
    refresh(*node.parent_);
    if (!node.active_) placeByAnchors(node);
}

void LayoutPass::place(Node& node, Rect area) {
    node.origin_ = area.at(node.layout_.pivot);
    const bool resized = area.size() != std::exchange(node.size_, area.size());
    // The flag is tested first so that it is cleared in either case. A clean node of unchanged
    // size needs no visit below it even if it moved: its children's places are relative to it, and
    // a change beneath would have marked it dirty.
    if (std::exchange(node.layoutDirty_, false) || resized) arrange(node);
}

void LayoutPass::placeByAnchors(Node& node) {
    const Layout& wish = node.layout_;
    const Rect parent = node.parent_->placedRect();
    const Rect anchors{parent.at(wish.anchorMin), parent.at(wish.anchorMax)};
    const bool spansX = wish.anchorMin.x != wish.anchorMax.x;
    const bool spansY = wish.anchorMin.y != wish.anchorMax.y;

    // The margin only matters on an axis that the node spans; on the other, the lines below
    // replace both edges.
    Rect area = anchors.inset(wish.margin);
    if (!spansX) {
        const float width = node.measure(wish.maxWidth.value_or(freeWidth)).x;
        // The node's pivot lands on the anchor point: a width of 100 with a pivot of 0.5 at 200
        // covers 150 to 250.
        area.min.x = anchors.min.x - width * wish.pivot.x;
        area.max.x = area.min.x + width;
    }
    if (!spansY) {
        // Measured at the final width, so this has to follow the horizontal part.
        const float height = node.measure(area.width()).y;
        area.min.y = anchors.min.y - height * wish.pivot.y;
        area.max.y = area.min.y + height;
    }
    place(node, area);
}

void LayoutPass::arrange(Node& node) {
    const Layout& wish = node.layout_;
    for (const auto& child : node.children_) {
        // Anchored children refer to the node's whole rectangle; its padding only narrows the area
        // of the flow.
        if (child->active_ && (wish.flow == Flow::None || child->layout_.floating)) placeByAnchors(*child);
    }
    const Rect area = node.placedRect().inset(wish.padding);
    switch (wish.flow) {
        case Flow::None: break;
        case Flow::Row: arrangeRow(wish, flowItems(node), area); break;
        case Flow::Column: arrangeColumn(wish, flowItems(node), area); break;
        case Flow::Grid: arrangeGrid(wish, flowItems(node), area); break;
        case Flow::Stack:
            for (Node* item : flowItems(node)) placeInCell(*item, wish, area, wish.align);
            break;
    }
}

void LayoutPass::arrangeRow(const Layout& row, const Items& items, Rect area) {
    const std::vector<float> widths = rowWidths(row, items, area.width());
    // What is free here is zero once an item without a maximum has grown, so `justify` then has
    // nothing to distribute.
    const Span spacing = spread(row.justify, area.width() - sum(widths) - gaps(row, items.size()), items.size());
    float left = area.min.x + spacing.start;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Layout& wish = items[i]->layout_;
        const Span down = alignWithin(area.height(), items[i]->measure(widths[i]).y, wish.height.has_value(),
                                      wish.alignSelf.value_or(row.align));
        const float top = area.max.y - down.start;
        place(*items[i], {{left, top - down.length}, {left + widths[i], top}});
        left += widths[i] + row.gap + spacing.length;
    }
}

void LayoutPass::arrangeColumn(const Layout& column, const Items& items, Rect area) {
    std::vector<float> heights;
    for (const Node* item : items) heights.push_back(heightAcross(*item, column, area.width()));
    // Unlike a row, a column does not shrink items that do not grow. If they are too tall, `free`
    // is negative and with Start they run past the bottom edge.
    const float free = shareOut(items, heights, area.height() - gaps(column, items.size()));
    const Span spacing = spread(column.justify, free, items.size());
    float top = area.max.y - spacing.start;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Span across = spanAcross(*items[i], column, area.width());
        const float left = area.min.x + across.start;
        place(*items[i], {{left, top - heights[i]}, {left + across.length, top}});
        top -= heights[i] + column.gap + spacing.length;
    }
}

void LayoutPass::arrangeGrid(const Layout& grid, const Items& items, Rect area) {
    const float width = cellWidth(grid, area.width());
    float top = area.max.y;
    for (std::size_t first = 0; first < items.size(); first += grid.columns) {
        const ItemSpan row = gridRow(grid, items, first);
        const float height = tallest(grid, row, width);
        // The width of the missing cells in a short row. Two items in three columns of 100 with a
        // gap of 10 leave 110, so Centre moves them right by 55; other values of `justify` start
        // at the left.
        const float unused = static_cast<float>(grid.columns - row.size()) * (width + grid.gap);
        float left = area.min.x + (grid.justify == Justify::Centre ? unused / 2 : 0);
        for (Node* item : row) {
            placeInCell(*item, grid, {{left, top - height}, {left + width, top}}, Align::Stretch);
            left += width + grid.gap;
        }
        top -= height + grid.gap;
    }
}

void LayoutPass::placeInCell(Node& item, const Layout& container, Rect cell, Align vertical) {
    const Span across = spanAcross(item, container, cell.width());
    // `alignSelf` counts on both axes of a cell: `spanAcross` has already used it for the width.
    const Span down = alignWithin(cell.height(), item.measure(across.length).y, item.layout_.height.has_value(),
                                  item.layout_.alignSelf.value_or(vertical));
    const Vec2 corner{cell.min.x + across.start, cell.max.y - down.start - down.length};
    place(item, {corner, corner + Vec2{across.length, down.length}});
}

}  // namespace engine
