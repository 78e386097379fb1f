#include "platform/analytics.h"

#include <spdlog/spdlog.h>

namespace platform {
namespace {

class LogAnalytics final : public Analytics {
public:
    void start(std::string_view /*appKey*/, std::string_view channelId) override {
        spdlog::debug("analytics: start on channel {}", channelId);
    }
    void setLogEnabled(bool /*enabled*/) override {}  // the log is all that this one has
    void event(std::string_view id, std::string_view label) override { spdlog::debug("analytics: {} {}", id, label); }
    void startLevel(std::string_view level) override { spdlog::debug("analytics: start of level {}", level); }
    void pay(double amount, int source, double coins) override {
        spdlog::debug("analytics: paid {} through source {} for {} coins", amount, source, coins);
    }
};

}  // namespace

std::unique_ptr<Analytics> makeLogAnalytics() {
    return std::make_unique<LogAnalytics>();
}

}  // namespace platform
