#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Step;

/// Something a timed step waits for. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::RealTime;
    double duration = 0;
    std::function<bool()> condition;
};

/// Game time: scaled by the time scale, and standing still at 0.
Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
/// After this frame's updates and layout.
Wait endOfFrame();
/// Tests the condition now and then once a frame.
Wait until(std::function<bool()> condition);

/// A started timed step or a delayed call. `co_await` it to wait until it ends.
class StepHandle {
public:
    StepHandle() = default;
    explicit StepHandle(Ref<Step> step) : step_(step) {}

    bool running() const;
    /// Does nothing when the step has ended. A step that stops itself runs on to its next wait.
    void stop() const;

private:
    Ref<Step> step_;
};

/// The coroutine type of timed steps. Nothing runs until it is given to `Component::startRoutine` or awaited by a
/// running one. Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        Step* step;
        Wait wait;

        bool await_ready() const;
        void await_suspend(Handle waiting);
        void await_resume() const {}
    };

    struct Nesting {
        Handle inner;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Handle outer) const;
        void await_resume() const;
    };

    struct Completion {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Step* step = nullptr;
        Handle outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Completion final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension await_transform(Wait wait) const { return {step, std::move(wait)}; }
        Suspension await_transform(StepHandle other) const;
        Nesting await_transform(Routine&& inner) const { return {inner.handle_}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Step;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
