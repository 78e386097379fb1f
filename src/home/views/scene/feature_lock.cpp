/*
 * Holds features back until the kingdom reaches their level, and marks the freshly opened ones. A
 * tap goes through a gate that either shows the unlock message or clears the "new" flag, after
 * which the locks in the scene are redrawn from the same settings. In `newFlagState`, indexed by
 * the feature's number, 0 means not visited and 1 visited.
 */
#include "home/views/scene/feature_lock.h"

#include "data/rules/data_manager.h"
#include "frame/views/panel.h"
#include "frame/views/popouts/popout_controller.h"

namespace game {
namespace {

bool refuseIfLocked(Feature feature) {
    if (kingdom::isOpen(feature)) return false;
    gameManager().createUnlockPopMsg(kingdom::unlockLevel(feature));
    return true;
}

}  // namespace

void HLSingleLock::build(Node& root) {
    const ui::Box entry(root);
    lockImg = entry.image("lockImg", "Icons/lock").size(42).centredOn(Anchor::TopLeft, {6, -10});
    newImg = entry.image("newImg", "Icons/new").size(46).centredOn(Anchor::TopLeft, {6, -8}).hidden();
}

void HLSingleLock::initLock() {
    reqUnlockLv = kingdom::unlockLevel(static_cast<Feature>(index_));
    state = kingdom::shownLevel() < reqUnlockLv;
    lockImg->setActive(state);
    newImg->setActive(!state && settings().newFlagState[index_] == 0);
}

bool passFeatureGate(Feature feature) {
    if (refuseIfLocked(feature)) return false;
    // The exchange stores 1 and hands back the old value, so the scene is searched for locks on
    // the first pass alone.
    if (std::exchange(settings().newFlagState[static_cast<int>(feature)], 1) == 0) refreshFeatureLocks();
    return true;
}

void refreshFeatureLocks() {
    for (HLSingleLock* lock : world().root().getAllInChildren<HLSingleLock>()) lock->initLock();
}

void showWillOpenMessage() {
    if (!refuseIfLocked(Feature::City)) showMessage(T("MSG_WILL_OPEN_SOON"));
}

bool isFirstVisit(int newTutsIndex) {
    if (settings().newTuts[newTutsIndex]) return false;
    settings().newTuts[newTutsIndex] = true;
    return true;
}

}  // namespace game
