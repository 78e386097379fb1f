#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "platform/backend.h"

// Backend requests for timed steps. Each starts as it is made, and a step waits for its answer:
//
//     CloudQuery query = CloudQuery::ofUser(id);
//     co_await query.answered();
//     if (!query.object()) co_return fail();
//
// An answer that comes after the step has ended is dropped. So is one that has not come within `answerPatience` of
// real time: the request has then failed, and `unanswered` tells it apart from a failure that the backend reported.
namespace game {

/// As long as a loading cover lives.
inline constexpr double answerPatience = 30;

class CloudQuery {
public:
    CloudQuery(const std::string& className, const std::string& field, const std::string& value);
    /// The "gameData" object of a user.
    static CloudQuery ofUser(const std::string& userName) { return {"gameData", "userName", userName}; }

    engine::Wait answered() const;

    /// False when the query could not even be sent; it has then failed too.
    bool started() const { return started_; }
    bool failed() const { return state_->answer->failed; }
    bool unanswered() const { return state_->unanswered; }
    /// Null after a failure, and when nothing matches.
    platform::BackendObject* object() const { return state_->answer->first ? &*state_->answer->first : nullptr; }

private:
    struct State {
        std::optional<platform::QueryAnswer> answer;
        double deadline = 0;
        bool unanswered = false;
    };

    std::shared_ptr<State> state_;
    bool started_ = true;
};

/// A request that either succeeds or does not.
class CloudRequest {
public:
    static CloudRequest save(const platform::BackendObject& object);
    static CloudRequest requestSmsCode(const std::string& phone);
    static CloudRequest verifySmsCode(const std::string& phone, const std::string& code);
    /// Signs `userName` up with the password of the settings.
    static CloudRequest signUp(const std::string& userName);

    engine::Wait answered() const;
    bool succeeded() const { return state_->outcome == true; }
    bool unanswered() const { return state_->unanswered; }

private:
    explicit CloudRequest(const std::function<void(platform::Backend::Done)>& start);

    struct State {
        std::optional<bool> outcome;
        double deadline = 0;
        bool unanswered = false;
    };

    std::shared_ptr<State> state_;
};

}  // namespace game
