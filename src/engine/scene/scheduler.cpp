/*
 * Drives coroutines that wait on time, conditions or the end of a frame. `Scheduler::start` runs a
 * routine at once up to its first wait; each wait then records in the `Step` where and when to go
 * on, and `resumeDue` continues it from there. Nested routines share one `Step`, so only the
 * innermost suspended one is resumed. Stopping merely sets `ended`; `sweep` frees the coroutines
 * later.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Float durations such as 0.1 lie a hair above the frames that should cover them.
constexpr double timeTolerance = 1e-5;

}  // namespace

Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}

Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

// The due time has already passed when this is recorded, but `Step::due` refuses the frame of
// suspension, which leaves the next one.
Wait nextFrame() {
    return realSeconds(0);
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool StepHandle::running() const {
    return step_ && !step_->ended;
}

void StepHandle::stop() const {
    if (step_) step_->ended = true;
}

// A condition that already holds lets the routine go on without a pause. An ended step suspends
// regardless, which is how a stop takes effect.
bool Routine::Suspension::await_ready() const {
    return !step->ended && wait.kind == Wait::Kind::Condition && wait.condition();
}

void Routine::Suspension::await_suspend(Handle waiting) {
    step->suspend(waiting, std::move(wait));
}

// The inner routine needs the step before it runs, since its own waits copy that pointer.
// Returning its handle starts it within the same resume; for an ended step it never begins.
std::coroutine_handle<> Routine::Nesting::await_suspend(Handle outer) const {
    inner.promise().step = outer.promise().step;
    inner.promise().outer = outer;
    if (outer.promise().step->ended) return std::noop_coroutine();
    return inner;
}

void Routine::Nesting::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

// Hands control back to the awaiting routine, or to `Step::resume` when there is none. An error
// passes outwards even through an ended step, so that it is not lost.
std::coroutine_handle<> Routine::Completion::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.outer && (!promise.step->ended || promise.error)) return promise.outer;
    return std::noop_coroutine();
}

Routine::Suspension Routine::promise_type::await_transform(StepHandle other) const {
    return {step, until([other] { return !other.running(); })};
}

Step::Step(Component& owner, Kind kind, Routine routine)
    : owner(owner), kind(kind), routine_(std::move(routine)), resumePoint_(routine_.handle_) {
    resumePoint_.promise().step = this;
}

void Step::suspend(Routine::Handle at, Wait wait) {
    const Time& now = world().time();
    resumePoint_ = at;
    wait_ = std::move(wait);
    // At game time 0, a wait of 0.1 is due at 0.09999, so the sixth frame of 1/60 meets it and not
    // the seventh.
    dueTime_ = (wait_.kind == Wait::Kind::GameTime ? now.game : now.real) + wait_.duration - timeTolerance;
    suspendedFrame_ = now.frame;
}

void Step::resume() {
    resumePoint_.resume();
    // Only the outermost routine counts: a nested one that finishes leaves the step running.
    if (!routine_.handle_.done()) return;
    ended = true;
    if (const auto& error = routine_.handle_.promise().error) std::rethrow_exception(error);
}

bool Step::due(bool atEndOfFrame) const {
    // The frame is not compared here, so an end-of-frame wait made during an update resumes in
    // that same frame.
    if (atEndOfFrame) return wait_.kind == Wait::Kind::EndOfFrame;
    const Time& now = world().time();
    if (now.frame == suspendedFrame_) return false;
    switch (wait_.kind) {
        case Wait::Kind::GameTime: return now.game >= dueTime_;
        case Wait::Kind::RealTime: return now.real >= dueTime_;
        case Wait::Kind::Condition: return wait_.condition();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

StepHandle Scheduler::start(Component& owner, Step::Kind kind, Routine routine) {
    Step& step = *steps_.emplace_back(std::make_unique<Step>(owner, kind, std::move(routine)));
    owner.guard("timed step", [&step] { step.resume(); });
    return StepHandle(step);
}

void Scheduler::stopAll(const Component& owner, Step::Kind kind) {
    for (const auto& step : steps_) {
        if (step->kind == kind && step->owner.get() == &owner) step->ended = true;
    }
}

void Scheduler::resumeDue(bool atEndOfFrame) {
    // Resumed routines may start further steps and grow the vector, hence the index and the count
    // fixed beforehand. The newcomers have already run to their first wait.
    for (std::size_t i = 0, count = steps_.size(); i < count; ++i) {
        Step& step = *steps_[i];
        if (step.ended || !step.owner) continue;
        const bool succeeded = step.owner->guard("timed step", [&] {
            if (step.due(atEndOfFrame)) step.resume();
        });
        // Covers a condition that throws in `due`, which would otherwise be tested again next
        // frame.
        if (!succeeded) step.ended = true;
    }
}

void Scheduler::sweep() {
    std::erase_if(steps_, [](const auto& step) { return step->ended || !step->owner; });
}

}  // namespace engine
