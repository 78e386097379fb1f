#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// The platform's player account, with its leaderboards and achievements. This base never signs anyone in.
class GameServices {
public:
    virtual ~GameServices() = default;

    bool isSignedIn() const { return !playerId().empty(); }
    /// Empty while signed out.
    virtual std::string playerId() const { return {}; }
    /// `done` runs later, on the main thread.
    virtual void signIn(const std::function<void(bool succeeded)>& /*done*/) {}

    virtual void reportScore(std::int64_t /*score*/, const std::string& /*leaderboardId*/) {}
    virtual void reportProgress(const std::string& /*achievementId*/, double /*percent*/) {}
    virtual void showLeaderboard() {}
    virtual void showAchievements() {}
};

}  // namespace platform
