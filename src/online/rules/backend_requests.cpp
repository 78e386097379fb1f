/*
 * Wraps the backend's callbacks into objects that a routine can wait for. The constructor sends
 * the request and hands the callback a shared state, which `answered` watches until it is filled
 * by an answer, a refusal or the deadline. The state outlives the object if the callback still
 * holds it, so a late answer has somewhere harmless to go.
 */
#include "online/rules/backend_requests.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "frame/rules/device.h"

namespace game {
namespace {

void logRefusal(const platform::BackendError& error) {
    engine::logError(engine::cat("backend: ", error.what()));
}

/// Counted in real time: a window that stops the game's time must not hold a request open for good.
double deadline() {
    // Runs from the making of the request, not from the wait: made at 100, it ends at 130, even if
    // the wait begins at 120.
    return engine::world().time().real + answerPatience;
}

}  // namespace

CloudQuery::CloudQuery(const std::string& className, const std::string& field, const std::string& value)
    : state_(std::make_shared<State>(State{.deadline = deadline()})) {
    try {
        device().backend->query(className, field, value, [state = state_](platform::QueryAnswer given) {
            // The first result stays. After a timeout the state already holds a failure, which a
            // late answer must not replace.
            if (!state->answer) state->answer = std::move(given);
        });
    } catch (const platform::BackendError& error) {
        logRefusal(error);
        started_ = false;
        // Filled at once, so that `answered` does not wait for a callback after a refusal.
        state_->answer = platform::QueryAnswer{.failed = true};
    }
}

engine::Wait CloudQuery::answered() const {
    return engine::until([state = state_] {
        // An answer that is already there wins, even when the deadline has passed too.
        if (!state->answer && engine::world().time().real >= state->deadline) {
            state->unanswered = true;
            state->answer = platform::QueryAnswer{.failed = true};
        }
        return state->answer.has_value();
    });
}

// Calls `start` before it returns, which is why the factories below may capture their arguments by
// reference.
CloudRequest::CloudRequest(const std::function<void(platform::Backend::Done)>& start)
    : state_(std::make_shared<State>(State{.deadline = deadline()})) {
    try {
        start([state = state_](bool succeeded) {
            if (!state->outcome) state->outcome = succeeded;
        });
    } catch (const platform::BackendError& error) {
        logRefusal(error);
        state_->outcome = false;
    }
}

CloudRequest CloudRequest::save(const platform::BackendObject& object) {
    return CloudRequest([&](auto done) { device().backend->save(object, std::move(done)); });
}

CloudRequest CloudRequest::requestSmsCode(const std::string& phone) {
    return CloudRequest([&](auto done) { device().backend->requestSmsCode(phone, std::move(done)); });
}

CloudRequest CloudRequest::verifySmsCode(const std::string& phone, const std::string& code) {
    return CloudRequest([&](auto done) { device().backend->verifySmsCode(phone, code, std::move(done)); });
}

CloudRequest CloudRequest::signUp(const std::string& userName) {
    return CloudRequest([&](auto done) {
        device().backend->signUp(userName, device().settings.keys.signUpPassword, userName, std::move(done));
    });
}

engine::Wait CloudRequest::answered() const {
    return engine::until([state = state_] {
        // The same rule as for a query: the timeout is recorded when the wait looks, and counts as
        // a failure.
        if (!state->outcome && engine::world().time().real >= state->deadline) {
            state->unanswered = true;
            state->outcome = false;
        }
        return state->outcome.has_value();
    });
}

}  // namespace game
