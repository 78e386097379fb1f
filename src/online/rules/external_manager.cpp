/*
 * Forwards sign-in, scores, sharing and store requests to the platform's game service or, by
 * method name, to the host activity, and starts the analytics. Host requests go through
 * `callHost`, which drops them when there is no host. `ExternalManager` puts one test in front of
 * much of the same work, so that a developer build skips it. Sign-in and share results come back
 * through `HandleAction` and `ShareResult`, which only log them.
 */
#include "online/rules/external_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/host.h"

namespace game {
namespace {

using platform::SystemLanguage;

// The pointer is not tested, so the device must hold a game service before any call that gets
// here.
platform::GameServices& gameServices() {
    return *device().gameServices;
}

bool isDeveloperBuild() {
    return gameManager().isDebug;
}

// The general and the simplified Chinese settings share the simplified text; a language without a
// case of its own gets the English one.
const char* permissionNotice(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "需要读写外部设备权限才能正常使用游戏功能! 是否开启？";
        case SystemLanguage::ChineseTraditional: return "需要讀寫外部設備許可權才能正常使用遊戲功能！是否開啟？";
        default: return "Please enable Write to External Storage permission to make the game function properly.";
    }
}

}  // namespace

// The handler is static and needs no component state. The handle that `listen` returns is kept in
// the component.
void ExternalManagerGP::awake() {
    listener_ = device().answers.listen(platform::HostReceiver::share, {{"ShareResult", &ShareResult}});
}

void ExternalManagerGP::loginGp() {
    gameServices().signIn(&HandleAction);
}

// A failed sign-in leaves no trace, not even in the log.
void ExternalManagerGP::HandleAction(bool success) {
    if (success) logDebug("Dovrel Google Play Login Success.");
}

// A signed-out player gets the sign-in alone: `HandleAction` opens no screen afterwards, so the
// leaderboard has to be asked for again.
void ExternalManagerGP::ShowLeaderboard() {
    gameServices().isSignedIn() ? gameServices().showLeaderboard() : loginGp();
}

void ExternalManagerGP::ShowAchievements() {
    gameServices().isSignedIn() ? gameServices().showAchievements() : loginGp();
}

void ExternalManagerGP::SubmitAchievement(const std::string& id) {
    constexpr double complete = 100;
    gameServices().reportProgress(id, complete);
}

void ExternalManagerGP::ReportScore(int score, const std::string& leaderboardId) {
    gameServices().reportScore(score, leaderboardId);
}

void ExternalManagerGP::ShareApp(const std::string& message, const std::string& filePath) {
    callHost("ShareApp", {message, "Share Tallowby", filePath});
}

void ExternalManagerGP::ShareResult(const std::string& text) {
    if (text == "Finished") logDebug("分享成功！");
}

void ExternalManagerGP::BuyProduct(const std::string& productId) {
    callHost("BuyProduct", {productId});
}

void ExternalManagerGP::GetProducts() {
    callHost("GetProducts");
}

void ExternalManagerGP::RestoreTransaction() {
    callHost("GetPurchases");
}

void ExternalManagerGP::AndroidQuitGame() {
    callHost("QuitGame");
}

void ExternalManagerGP::CommentApp() {
    callHost("RateApp", {device().settings.links.otherGamePackageId});
}

void ExternalManagerGP::GetPermision() {
    const SystemLanguage language = device().settings.systemLanguage;
    logDebug(cat("Dovrel system language:", static_cast<int>(language)));
    callHost("GetPermission", {permissionNotice(language), "android.permission.WRITE_EXTERNAL_STORAGE"});
}

void ExternalManager::ShowLeaderboard() {
    if (!isDeveloperBuild()) ExternalManagerGP::ShowLeaderboard();
}

void ExternalManager::ShowAchievements() {
    if (!isDeveloperBuild()) gameServices().showAchievements();
}

// The developer test covers this route only: `ReportScore` and `SubmitAchievement`, when called
// directly, reach the service from a developer build too.
void ExternalManager::Leaderboard(int score, const std::string& leaderboardId) {
    if (!isDeveloperBuild()) ReportScore(score, leaderboardId);
}

void ExternalManager::ShareApp(const std::string& message, const std::string& filePath) {
    if (!isDeveloperBuild()) ExternalManagerGP::ShareApp(message, filePath);
}

void ExternalManager::BuyProduct(const std::string& productId) {
    if (!isDeveloperBuild()) ExternalManagerGP::BuyProduct(productId);
}

void ExternalManager::GetProducts() {
    if (!isDeveloperBuild()) ExternalManagerGP::GetProducts();
}

void ExternalManager::RestoreTransaction() {
    if (!isDeveloperBuild()) ExternalManagerGP::RestoreTransaction();
}

const std::string& AnalyticsInit::appkey() {
    return device().settings.keys.analyticsGooglePlay;
}

void AnalyticsInit::start() {
    device().analytics->start(appkey(), "Google Play");
    device().analytics->setLogEnabled(true);
}

}  // namespace game
