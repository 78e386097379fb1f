/*
 * Compares the nodes that overlap a zone now with those of the round before to fire an event on
 * entry, and gives dialog zones an id.
 */
#include "quests/views/story/zones.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "frame/rules/numeric.h"

namespace game {

void SLTriggerManager::lateUpdate() {
    const std::vector<Ref<Node>> before = std::exchange(touching_, {});
    for (Node* visitor : world().findAllByTag(target)) {
        if (visitor->worldRect().intersect(node().worldRect()).empty()) continue;
        touching_.emplace_back(visitor);
        // A visitor already in `before` is still inside and fires nothing; one that left and came
        // back counts as new.
        if (std::ranges::find(before, visitor, &Ref<Node>::get) == before.end()) enteredBy(*visitor);
    }
}

void SLTriggerManager::enteredBy(const Node& visitor) {
    if (triggerOnce && hasTrigged) return;
    // Shared by both sides: with triggerOnce, an entry from the left also uses up the right.
    hasTrigged = true;
    const bool fromRight = visitor.worldPosition().x > node().worldPosition().x;
    const Action& bySide = fromRight ? endingTriggerEvent_Right : endingTriggerEvent_Left;
    if (const Action event = isTriggerDirectionAffectEvent ? bySide : endingTriggerEvent) event();
}

void SLDialogZone::start() {
    constexpr float worldUnit = 100;
    const Vec2 place = node().worldPosition() / worldUnit;
    // A zone at x = 250 contributes 2.5, so moving it changes its id.
    if (dialogID.empty()) dialogID = cat("dialog_", formatFloat(place.x), '_', formatFloat(place.y));
}

}  // namespace game
