/*
 * Aims in two passes: first at the screen as it stands, and only when no match can be reached
 * there, by scrolling the lists around one match after another. Scrolling moves things, so the
 * second pass aims with a new Screen each time.
 */
#include "playtest/scrolling.h"

#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"

namespace playtest {
namespace {

using namespace engine;

/// Scrolls every list around the node that a finger could scroll. False when there is none.
bool scrollIntoSight(World& world, const Node& node) {
    bool scrolled = false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        auto* list = above->get<ScrollView>();
        if (!list || !list->draggable || !node.isWithin(list->content()) || !Screen(world).aimAt(*above).point)
            continue;
        // Inner lists come first, so an outer list is moved after the inner one has already
        // brought the node into its own view.
        list->reveal(node);
        scrolled = true;
    }
    return scrolled;
}

}  // namespace

Aim aimScrolling(World& world, const Target& target, Aim (Screen::*aimer)(const Node&) const) {
    const Screen before(world);
    const std::vector<Node*> candidates = before.find(target);
    Aim frontmost{.obstacle = "is not shown"};
    for (const Node* node : candidates) {
        frontmost = (before.*aimer)(*node);
        if (frontmost.point) return frontmost;
    }
    for (const Node* node : candidates) {
        if (!scrollIntoSight(world, *node)) continue;
        frontmost = (Screen(world).*aimer)(*node);
        if (frontmost.point) break;
    }
    return frontmost;
}

}  // namespace playtest
