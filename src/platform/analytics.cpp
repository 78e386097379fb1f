/*
 * Stands in for an analytics service by turning each record into one line of the debug log.
 * Callers get it from makeLogAnalytics and see just the Analytics interface, so another
 * implementation can take its place.
 */
#include "platform/analytics.h"

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {
namespace {

class LogAnalytics final : public Analytics {
public:
    // The app key is deliberately not written out; the line names the channel alone.
    void start(std::string_view /*appKey*/, std::string_view channelId) override {
        log(fmt::format("analytics: start on channel {}", channelId));
    }
    void setLogEnabled(bool /*enabled*/) override {}  // the log is all that this one has
    // Without a label the line simply ends after the id and a space.
    void event(std::string_view id, std::string_view label) override {
        log(fmt::format("analytics: {} {}", id, label));
    }
    void startLevel(std::string_view level) override { log(fmt::format("analytics: start of level {}", level)); }
    void pay(double amount, int source, double coins) override {
        log(fmt::format("analytics: paid {} through source {} for {} coins", amount, source, coins));
    }
};

}  // namespace

std::unique_ptr<Analytics> makeLogAnalytics() {
    return std::make_unique<LogAnalytics>();
}

}  // namespace platform
