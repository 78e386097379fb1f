/*
 * Draws the dot and keeps it in step with `isShowRedDot`. Every call that shows it replays the
 * pop, even when it was already visible.
 */
#include "quests/views/badges/red_dot.h"

#include "ui/kit.h"

namespace game {

void HLBasicRedDotController::build(Node& root) {
    redDot = ui::Box(root).redDot();
}

void HLBasicRedDotController::setShown(bool shown) {
    isShowRedDot = shown;
    refreshRedDotState();
}

void HLBasicRedDotController::refreshRedDotState() {
    constexpr float popTime = 0.35F;
    redDot->setActive(isShowRedDot);
    if (!isShowRedDot) return;
    // A pop still running would fight the new one over the scale.
    killTweens(*redDot);
    redDot->setScale(0.4F);
    scaleTo(*redDot, 1, popTime).ease(Ease::OutBack).realTime();
}

}  // namespace game
