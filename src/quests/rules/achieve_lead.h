#pragma once

#include <string>

namespace game {

/// Reports floors to the platform's game service, on the edition that has one.
class HLAchieveLead {
public:
    static bool isAvailable();

    /// Unlocks the platform's achievement when the floor is a milestone.
    static void submitAchievement(int level);
    /// Empty for a floor that is no milestone.
    static std::string getAchievementIDByLevel(int level);
    static void reportScore(int level);

    static void leaderboardBtnTapped() { showLeaderborad(); }
    static void achieveBtnTapped() { showAchievement(); }
    static void showLeaderborad();
    static void showAchievement();

    /// The service signs the player in when one of its screens is asked for.
    static void login() {}
    static void OnAuthFinished(bool success);
};

}  // namespace game
