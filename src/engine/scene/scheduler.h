#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// One running timed step: its outermost coroutine, and the wait its innermost one is suspended at.
class Step final : public Object {
public:
    /// A routine ends when its owner's node is deactivated; a delayed call only when its owner is destroyed.
    enum class Kind { Routine, DelayedCall };

    Step(Component& owner, Kind kind, Routine routine);

    void suspend(Routine::Handle at, Wait wait);
    void resume();
    bool due(bool atEndOfFrame) const;

    Ref<Component> owner;
    Kind kind;
    bool ended = false;

private:
    Routine routine_;
    Routine::Handle resumePoint_;
    Wait wait_;
    double dueTime_ = 0;
    std::int64_t suspendedFrame_ = 0;
};

/// Resumes the timed steps of a world in the order in which they were started.
class Scheduler {
public:
    StepHandle start(Component& owner, Step::Kind kind, Routine routine);
    void stopAll(const Component& owner, Step::Kind kind);
    void resumeDue(bool atEndOfFrame);
    /// Frees the steps that have ended. Never called while one is running.
    void sweep();

private:
    std::vector<std::unique_ptr<Step>> steps_;
};

}  // namespace engine
