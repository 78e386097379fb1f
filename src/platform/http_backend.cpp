/*
 * Turns backend calls into JSON POST requests and their answers into typed outcomes. Each public
 * call builds a body and a reader and hands both to post, which adds the keys, sends through the
 * device and later runs the reader on the answer. The readers check all they need before an
 * outcome is passed on, so a malformed answer ends in the call's failure value. A time-out is the
 * exception: it is logged, and the caller hears nothing.
 */
#include "platform/http_backend.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/reply.h"

namespace platform {
namespace {

using nlohmann::json;

/// The backend's own ids count from 0, and its times are Unix seconds before the year 10000.
constexpr std::int64_t year10000 = 253'402'300'800;

// The upper bound is inclusive, hence the minus 1: the last second accepted is 9999-12-31 23:59:59
// UTC.
UtcTime readMoment(const json& answer) {
    return UtcTime(std::chrono::seconds(reply::whole(answer, "updatedAt", 0, year10000 - 1)));
}

std::int64_t readId(const json& answer) {
    // An id that is not a whole number in range (a fraction, or too large) would name some other object.
    return reply::whole(answer, "id", 0);
}

// The class name comes from the query, not from the answer. A field is either text or a whole
// number; whatever is not a string goes through asWhole, which is also given the field's name.
BackendObject readObject(const std::string& className, const json& found) {
    reply::asObject(found, "result");
    BackendObject::Fields fields;
    for (const auto& [name, value] : reply::object(found, "fields").items()) {
        if (value.is_string()) {
            fields[name] = value.get<std::string>();
        } else {
            fields[name] = reply::asWhole(value, "field " + name);
        }
    }
    return {className, readId(found), readMoment(found), std::move(fields)};
}

QueryAnswer readQueryAnswer(const std::string& className, const json& answer) {
    // An empty array is a valid answer that leaves first unset, which differs from the failed flag
    // of a query that went wrong. If the second of two results is unreadable, the whole query
    // fails although the first was fine.
    const json& results = reply::array(answer, "results");
    std::optional<BackendObject> first;
    // Only the first is used, but an answer is read whole or not at all.
    for (const json& found : results) {
        BackendObject object = readObject(className, found);
        if (!first) first = std::move(object);
    }
    return {.first = std::move(first)};
}

class HttpBackend final : public Backend {
public:
    HttpBackend(Device& device, std::function<void(const std::string&)> onTestMessage,
                std::chrono::milliseconds patience)
        : device_(device), onTestMessage_(std::move(onTestMessage)), patience_(patience) {}

    void query(const std::string& className, const std::string& field, const std::string& value,
               std::function<void(QueryAnswer)> done) override {
        post<QueryAnswer>(
            "/backend/query", {{"class", className}, {"field", field}, {"value", value}},
            [className](const json& answer) { return readQueryAnswer(className, answer); }, {.failed = true},
            std::move(done));
    }

    // Sends the object's changes rather than all its fields, and an id only when the object has
    // one.
    void save(const BackendObject& object, Done done) override {
        // Starting from an empty object keeps fields a JSON object even when there are no changes.
        json request = {{"class", object.className()}, {"fields", json::object()}};
        if (const auto id = object.id()) request["id"] = *id;
        for (const auto& field : object.changes()) {
            std::visit([&](const auto& value) { request["fields"][field.first] = value; }, field.second);
        }
        post<bool>(
            "/backend/save", request,
            [](const json& answer) {
                // Both values are read just to check the answer and are then dropped. If either is
                // unreadable, the save is reported as failed, whatever the server has stored.
                readId(answer);
                readMoment(answer);
                return true;
            },
            false, std::move(done));
    }

    void requestSmsCode(const std::string& phone, Done done) override {
        post<bool>(
            "/backend/sms/request", {{"phone", phone}},
            [this](const json& answer) {
                // The test message is handed over before done is called, and its absence is no
                // failure.
                const auto message = reply::optionalText(answer, "testMessage");
                if (onTestMessage_ && message) onTestMessage_(*message);
                return true;
            },
            false, std::move(done));
    }

    void verifySmsCode(const std::string& phone, const std::string& code, Done done) override {
        // The caller gets false both for a code that the server rejects and for a request that
        // failed.
        post<bool>(
            "/backend/sms/verify", {{"phone", phone}, {"code", code}},
            [](const json& answer) { return reply::truth(answer, "valid"); }, false, std::move(done));
    }

    void signUp(const std::string& userName, const std::string& password, const std::string& email,
                Done done) override {
        post<bool>(
            "/backend/users", {{"userName", userName}, {"password", password}, {"email", email}},
            [](const json&) { return true; }, false, std::move(done));
    }

    void setRequestLog(std::function<void(const std::string&)> sink) override { log_ = std::move(sink); }

private:
    /// `read` takes an answer that is a JSON object to its outcome, and throws reply::Unreadable for one that is not
    /// as the backend's page gives it. `done` gets `failure` for that and for an answer that did not come whole.
    template <class Outcome>
    void post(const std::string& path, const json& body, std::function<Outcome(const json&)> read, Outcome failure,
              std::function<void(Outcome)> done) {
        // The settings are looked up for each request, so a changed address or key applies from
        // the next call on.
        const Settings& settings = device_.settings;
        // This throws to the caller at once, before anything is sent, and done is not called.
        if (settings.addresses.backend.empty()) throw BackendError("no backend address is set");
        HttpRequest request{.url = settings.addresses.backend + path,
                            .method = "POST",
                            .headers = {{"Content-Type", "application/json"},
                                        {"X-App-Id", settings.keys.backendAppId},
                                        {"X-App-Key", settings.keys.backendAppKey},
                                        {"X-App-Region", settings.keys.backendRegion}},
                            .body = body.dump(-1, ' ', false, json::error_handler_t::replace),
                            .timeout = patience_,
                            // A redirect would carry the key to another host.
                            .followRedirects = false};
        // The callback uses this object when the answer arrives, so the backend has to live until
        // then.
        device_.fetch(std::move(request), [this, path, read = std::move(read), failure = std::move(failure),
                                           done = std::move(done)](const HttpResponse& response) {
            std::string outcome = response.error;
            // Kept apart from the outcome's own value: a verify answer with valid false is a taken
            // answer holding false, not a missing one.
            std::optional<Outcome> taken;
            if (response.ok()) {
                try {
                    taken = read(reply::parse(response.body));
                } catch (const reply::Unreadable& unreadable) {
                    outcome = unreadable.what();
                }
            }
            // Logged before the time-out check, so silent requests leave a trace too. A refused
            // connection shows status 0 and its error; a 500 shows its status and no text.
            if (log_) log_(fmt::format("backend {}: {} {}", path, response.status, outcome));
            // What the backend did is unknown, so neither success nor failure is reported.
            if (response.timedOut) return;
            done(taken ? std::move(*taken) : failure);
        });
    }

    Device& device_;
    std::function<void(const std::string&)> onTestMessage_;
    std::chrono::milliseconds patience_;
    std::function<void(const std::string&)> log_;
};

}  // namespace

std::unique_ptr<Backend> makeHttpBackend(Device& device, std::function<void(const std::string&)> onTestMessage,
                                         std::chrono::milliseconds patience) {
    return std::make_unique<HttpBackend>(device, std::move(onTestMessage), patience);
}

}  // namespace platform
