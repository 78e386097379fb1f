#pragma once

#include "desktop/local_services.h"
#include "support/storefront.h"

namespace game {

/// The local services running alone, for several games to share, with a back door to their objects.
class SharedBackend {
public:
    explicit SharedBackend(const platform::Settings& settings = {})
        : services_(desktop::startLocalServices(settings, folder_.path(), clock_)) {
        desktop::fillAddresses(admin_.settings, *services_);
    }

    /// For a game's `adjust`. Each game keeps a time page of its own, which follows that game's clock.
    std::function<void(platform::Settings&)> joined() const {
        return [address = services_->address(), key = services_->backendKey()](platform::Settings& launch) {
            launch.addresses = {
                .timePage = "", .parameterServer = address, .paymentServer = address, .backend = address};
            launch.keys.backendAppKey = key;
        };
    }

    std::optional<platform::BackendObject> find(const std::string& userName) {
        std::optional<platform::BackendObject> found;
        admin_.backend->query("gameData", "userName", userName, [&](auto answer) { found = answer.first; });
        admin_.answers.deliver();
        return found;
    }

    /// Makes the user's object when there is none.
    void write(const std::string& userName, const platform::BackendObject::Fields& fields) {
        platform::BackendObject object = find(userName).value_or(platform::BackendObject("gameData"));
        object.set("userName", userName);
        for (const auto& [field, value] : fields) object.set(field, value);
        admin_.backend->save(object, [](bool) {});
        admin_.answers.deliver();
    }

private:
    platform::TemporaryFolder folder_;
    platform::VirtualClock clock_{std::chrono::local_days(std::chrono::year(2026) / 1 / 5)};
    std::unique_ptr<desktop::LocalServices> services_;
    platform::Device admin_{{}, folder_.path(), clock_};
};

}  // namespace game
