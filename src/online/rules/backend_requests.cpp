#include "online/rules/backend_requests.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"

namespace game {
namespace {

void logRefusal(const platform::BackendError& error) {
    engine::logError(engine::cat("backend: ", error.what()));
}

}  // namespace

CloudQuery::CloudQuery(const std::string& className, const std::string& field, const std::string& value)
    : answer_(std::make_shared<std::optional<platform::QueryAnswer>>()) {
    try {
        device().backend->query(className, field, value,
                                [answer = answer_](platform::QueryAnswer given) { *answer = std::move(given); });
    } catch (const platform::BackendError& error) {
        logRefusal(error);
        started_ = false;
        *answer_ = platform::QueryAnswer{.failed = true};
    }
}

engine::Wait CloudQuery::answered() const {
    return engine::until([answer = answer_] { return answer->has_value(); });
}

CloudRequest::CloudRequest(const std::function<void(platform::Backend::Done)>& start)
    : outcome_(std::make_shared<std::optional<bool>>()) {
    try {
        start([outcome = outcome_](bool succeeded) { *outcome = succeeded; });
    } catch (const platform::BackendError& error) {
        logRefusal(error);
        *outcome_ = false;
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
    return engine::until([outcome = outcome_] { return outcome->has_value(); });
}

}  // namespace game
