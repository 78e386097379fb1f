#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The platform's game service and the host's store, share and rating calls, for the Google Play edition.
class ExternalManagerGP : public Component {
public:
    static void loginGp();
    static void HandleAction(bool success);
    // Each starts the sign-in instead while the player is signed out.
    static void ShowLeaderboard();
    static void ShowAchievements();
    static void SubmitAchievement(const std::string& id);
    static void ReportScore(int score, const std::string& leaderboardId);

    static void ShareApp(const std::string& message, const std::string& filePath);
    static void ShareResult(const std::string& text);
    static void BuyProduct(const std::string& productId);
    static void GetProducts();
    static void RestoreTransaction();
    static void AndroidQuitGame();
    static void CommentApp();
    static void GetPermision();

    /// Listens for the host's share results.
    void awake() override;

private:
    std::shared_ptr<const void> listener_;
};

/// The older, general form of the same calls. A developer build skips its screens and its store calls.
class ExternalManager {
public:
    static void loginGp() { ExternalManagerGP::loginGp(); }
    static void HandleAction(bool success) { ExternalManagerGP::HandleAction(success); }
    static void SubmitAchievement(const std::string& id) { ExternalManagerGP::SubmitAchievement(id); }
    static void ReportScore(int score, const std::string& id) { ExternalManagerGP::ReportScore(score, id); }
    static void AndroidQuitGame() { ExternalManagerGP::AndroidQuitGame(); }

    static void ShowLeaderboard();
    /// Does not test the sign-in.
    static void ShowAchievements();
    static void Leaderboard(int score, const std::string& leaderboardId);
    static void ShareApp(const std::string& message, const std::string& filePath);
    static void BuyProduct(const std::string& productId);
    static void GetProducts();
    static void RestoreTransaction();

    // These have a meaning only on iOS.
    static void ShareResult(const std::string& /*text*/) {}
    static void OpenLink(const std::string& /*address*/) {}
    static void HapticTouch() {}
    static void HapticFeedback() {}
    static void Post(const std::string& /*text*/) {}
    static void LoginGC() {}
    static void GetLanguage() {}
    static void language(const std::string& /*text*/) {}
    static void ShareWeibo(const std::string& /*message*/, const std::string& /*filePath*/) {}
    static void ShareTwitter(const std::string& /*message*/, const std::string& /*filePath*/) {}
    static void ShareFacebook(const std::string& /*message*/, const std::string& /*filePath*/) {}
};

/// Starts the analytics of the Google Play edition.
class AnalyticsInit : public Component {
public:
    static const std::string& appkey();

    void start() override;
};

}  // namespace game
