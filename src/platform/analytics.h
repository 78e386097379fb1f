#pragma once

#include <memory>
#include <string_view>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view appKey, std::string_view channelId) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void event(std::string_view id, std::string_view label = {}) = 0;
    virtual void startLevel(std::string_view level) = 0;
    /// A purchase: the money paid, the number of the payment source, and the virtual coins it bought.
    virtual void pay(double amount, int source, double coins) = 0;
};

/// Writes every record to the debug log and sends nothing anywhere.
std::unique_ptr<Analytics> makeLogAnalytics();

}  // namespace platform
