#include "platform/http_backend.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/device.h"

namespace platform {
namespace {

using nlohmann::json;

std::optional<UtcTime> readMoment(const json& seconds) {
    constexpr std::int64_t year10000 = 253'402'300'800;
    if (!seconds.is_number_integer() || seconds < 0 || seconds >= year10000) return std::nullopt;
    return UtcTime(std::chrono::seconds(seconds.get<std::int64_t>()));
}

QueryAnswer readQueryAnswer(const std::string& className, const json& reply) {
    const QueryAnswer failure{.failed = true};
    const auto results = reply.find("results");
    if (results == reply.end() || !results->is_array()) return failure;
    if (results->empty()) return {};
    try {
        const json& object = results->front();
        const auto updatedAt = readMoment(object.at("updatedAt"));
        // An id that is not an integer (a fraction, or too large for one) would name some other object.
        if (!updatedAt || !object.at("id").is_number_integer() || !object.at("fields").is_object()) return failure;
        BackendObject::Fields fields;
        for (const auto& [name, value] : object.at("fields").items()) {
            if (value.is_string()) fields[name] = value.get<std::string>();
            if (value.is_number_integer()) fields[name] = value.get<std::int64_t>();
        }
        return {.first = BackendObject(className, object.at("id").get<std::int64_t>(), *updatedAt, std::move(fields))};
    } catch (const json::exception&) {
        return failure;
    }
}

class HttpBackend final : public Backend {
public:
    HttpBackend(Device& device, std::function<void(const std::string&)> onTestMessage,
                std::chrono::milliseconds patience)
        : device_(device), onTestMessage_(std::move(onTestMessage)), patience_(patience) {}

    void query(const std::string& className, const std::string& field, const std::string& value,
               std::function<void(QueryAnswer)> done) override {
        post("/backend/query", {{"class", className}, {"field", field}, {"value", value}},
             [className, done = std::move(done)](const json& reply) { done(readQueryAnswer(className, reply)); });
    }

    void save(const BackendObject& object, Done done) override {
        json request = {{"class", object.className()}, {"fields", json::object()}};
        if (const auto id = object.id()) request["id"] = *id;
        for (const auto& field : object.changes()) {
            std::visit([&](const auto& value) { request["fields"][field.first] = value; }, field.second);
        }
        post("/backend/save", request, [done = std::move(done)](const json& reply) { done(reply.contains("id")); });
    }

    void requestSmsCode(const std::string& phone, Done done) override {
        post("/backend/sms/request", {{"phone", phone}}, [this, done = std::move(done)](const json& reply) {
            const auto message = reply.find("testMessage");
            if (onTestMessage_ && message != reply.end() && message->is_string()) onTestMessage_(*message);
            done(reply.is_object());
        });
    }

    void verifySmsCode(const std::string& phone, const std::string& code, Done done) override {
        post("/backend/sms/verify", {{"phone", phone}, {"code", code}},
             [done = std::move(done)](const json& reply) { done(reply.contains("valid") && reply["valid"] == true); });
    }

    void signUp(const std::string& userName, const std::string& password, const std::string& email,
                Done done) override {
        post("/backend/users", {{"userName", userName}, {"password", password}, {"email", email}},
             [done = std::move(done)](const json& reply) { done(reply.is_object()); });
    }

    void setRequestLog(std::function<void(const std::string&)> sink) override { log_ = std::move(sink); }

private:
    /// `done` gets something other than an object when the request has failed.
    void post(const std::string& path, const json& body, std::function<void(const json&)> done) {
        const Settings& settings = device_.settings;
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
        device_.fetch(std::move(request), [this, path, done = std::move(done)](const HttpResponse& response) {
            if (log_) log_(fmt::format("backend {}: {} {}", path, response.status, response.error));
            // What the backend did is unknown, so neither success nor failure is reported.
            if (response.timedOut) return;
            done(response.ok() ? json::parse(response.body, nullptr, false) : json());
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
