/*
 * Brings a component's callbacks in line with its node's activity and its own enabled flag, and
 * starts its timed work on the world's scheduler. `reconcile` compares the state wanted with the
 * flags kept from before, so that only a change runs a callback. Routines and delayed calls are
 * started under different kinds, so stopping one leaves the other running.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine callOnce(float delay, Action action) {
    co_await seconds(delay);
    action();
}

Routine callForever(float delay, float interval, Action action) {
    co_await seconds(delay);
    for (;;) {
        action();
        // With a delay of 1 and an interval of 2, the action is due at about 1, 3 and 5 seconds.
        co_await seconds(interval);
    }
}

}  // namespace

Component::~Component() = default;

void Component::build(Node& /*root*/) {}

void Component::setActive(bool active) const {
    node_->setActive(active);
}

bool Component::activeSelf() const {
    return node_->activeSelf();
}

bool Component::activeInHierarchy() const {
    return node_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Without a node there is nothing to reconcile with; the flag is kept and read by a later
    // `reconcile`.
    if (node_ && !node_->dormant()) reconcile();
}

StepHandle Component::startRoutine(Routine routine) {
    if (!activeInHierarchy()) {
        logInfo(cat("a timed step was not started on the inactive ", node_->path()));
        return {};
    }
    // Set before the start, since the routine runs at once up to its first wait and may itself
    // call `stopAllRoutines`.
    hasRunRoutines_ = true;
    return world().scheduler().start(*this, Step::Kind::Routine, std::move(routine));
}

void Component::stopAllRoutines() {
    if (std::exchange(hasRunRoutines_, false)) world().scheduler().stopAll(*this, Step::Kind::Routine);
}

StepHandle Component::callAfter(float delay, Action action) {
    return world().scheduler().start(*this, Step::Kind::DelayedCall, callOnce(delay, std::move(action)));
}

StepHandle Component::callRepeating(float delay, float interval, Action action) {
    return world().scheduler().start(*this, Step::Kind::DelayedCall, callForever(delay, interval, std::move(action)));
}

void Component::cancelCalls() {
    world().scheduler().stopAll(*this, Step::Kind::DelayedCall);
}

void Component::report(const char* phase, const std::exception& error) const {
    reportProblem(cat(phase, " of ", typeName(typeid(*this)), " at ", node_->path(), ": ", error.what()));
}

void Component::reconcile() {
    // The flag is set before the call, so `awake` is not run again if it throws or leads back
    // here.
    if (activeInHierarchy() && !std::exchange(awoken_, true)) guard("awake", [this] { awake(); });
    if (!activeInHierarchy()) stopAllRoutines();

    // Activity is asked for afresh, as `awake` may have deactivated the node.
    const bool live = enabled_ && activeInHierarchy();
    // `live_` changes before the callbacks, so an `onEnable` that disables the component gets its
    // `onDisable` from the nested call.
    if (live == std::exchange(live_, live)) return;
    if (live) {
        world().enlist(*this);
        guard("onEnable", [this] { onEnable(); });
    } else {
        guard("onDisable", [this] { onDisable(); });
    }
}

void Component::retire() {
    if (std::exchange(awoken_, false)) guard("onDestroy", [this] { onDestroy(); });
}

}  // namespace engine
