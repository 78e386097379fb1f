#pragma once

#include <functional>
#include <string>

namespace platform {

/// The ad kit of the editions that do not show their ads through the host activity. This base never has an ad.
class AdMediation {
public:
    /// Each runs on the main thread and gets the ad unit.
    struct Callbacks {
        std::function<void(const std::string&)> adComplete;
        std::function<void(const std::string&)> rewardSuccess;
        std::function<void(const std::string&)> rewardFailed;
    };

    virtual ~AdMediation() = default;

    virtual void initialize(const std::string& /*appId*/) {}
    virtual void preload() {}
    virtual void setDebugMode(bool /*enabled*/) {}
    virtual bool couldShow(const std::string& /*unit*/) const { return false; }
    virtual void show(const std::string& /*unit*/) {}

    Callbacks callbacks;
};

}  // namespace platform
